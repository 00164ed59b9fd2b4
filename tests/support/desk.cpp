/*
 * Turns the steps of a test into key and mouse events, and reads back what the windows show. Desk
 * finds windows by going through the menu, and hands them out as Form objects, which look up
 * controls by object name. Actions that open or close windows end in settle(), because layouts and
 * deletions are only queued until events are processed. A Form keeps a bare pointer, so it must
 * not be used once its window is closed.
 */
#include "support/desk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QWindow>
#include <algorithm>

namespace ostrane {
namespace {

// The text travels with an unknown key, so one stroke can carry a Chinese character or a whole
// pasted string.
void strike(QWidget* field, const QString& text) {
  QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, text, Qt::NoModifier);
}

/// Selects the old text, and lets the strokes replace it.
void typeOver(QWidget* field, const QStringList& strokes) {
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  // With no stroke to replace the selection, it has to be deleted explicitly.
  if (strokes.isEmpty()) QTest::keyClick(field, Qt::Key_Backspace);
  for (const QString& stroke : strokes) strike(field, stroke);
}

void pickItem(QComboBox* list, const char* item) {
  const int row = list->findText(item);
  // findText() gives -1 for a missing item. The assertion leaves only this function, so the
  // calling test goes on after the failure.
  ASSERT_GE(row, 0) << item;
  QTest::keyClick(list, Qt::Key_F4);
  list->view()->setCurrentIndex(list->model()->index(row, 0));
  QTest::keyClick(list->view(), Qt::Key_Return);
}

void click(QAbstractButton* button) {
  // Aims near the left edge, because a radio button or check box wider than its label doesn't
  // react to a click at its centre.
  QTest::mouseClick(button, Qt::LeftButton, {}, {8, button->height() / 2});
}

}  // namespace

void settle() {
  // Each round carries a change of size one layout further up.
  for (int round = 0; round < 3; ++round) QApplication::processEvents();
  // processEvents() leaves deleteLater() requests pending outside an event loop. Without this line
  // a closed window would still be found by name.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::string dismissMessageBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box) return {};
  // Copied before the click, since the box may be gone after settle().
  std::string text = box->text().toStdString();
  click(box->button(QMessageBox::Ok));
  settle();
  return text;
}

Form::Form(QWidget* window) : window_(window) {
  if (!window) throw std::logic_error("no such window");
}

void Form::perform(const Steps& steps) const {
  for (const Step& step : steps) {
    if (!step.text) {
      click(control<QAbstractButton>(step.control));
    } else if (step.fromList) {
      pickItem(control<QComboBox>(step.control), step.text);
    } else {
      // Splitting at the empty string gives single characters: "50" is typed as "5" and "0", and
      // "" gives no strokes, which clears the field.
      typeOver(control(step.control), QString(step.text).split("", Qt::SkipEmptyParts));
    }
  }
}

void Form::paste(const char* name, const QString& text) const {
  typeOver(control(name), text.isEmpty() ? QStringList{} : QStringList{text});
}

std::string Form::text(const char* name) const {
  const QWidget* widget = control(name);
  // A combo box has no "text" property; its visible entry is "currentText".
  const char* property = qobject_cast<const QComboBox*>(widget) ? "currentText" : "text";
  return widget->property(property).toString().toStdString();
}

std::string Form::focus() const {
  const QWidget* widget = window_->focusWidget();
  return widget ? widget->objectName().toStdString() : "";
}

void Form::expect(const Texts& shown) const {
  for (const auto& [name, expected] : shown) EXPECT_EQ(text(name), expected) << name;
}

void Form::close() const {
  // Goes through the native window, which exists only once the widget has been shown.
  window_->windowHandle()->close();
  settle();
}

Desk::Desk() {
  mainWindow.show();
  settle();
}

void Desk::choose(const char* entry) {
  QMenuBar* bar = mainWindow.menuBar();
  auto* action = mainWindow.findChild<QAction*>(entry);
  ASSERT_TRUE(action) << entry;
  // An action whose parent is no menu sits on the bar itself, and one click is enough.
  auto* submenu = qobject_cast<QMenu*>(action->parent());
  QAction* onBar = submenu ? submenu->menuAction() : action;
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(onBar).center());
  if (submenu) {
    QTest::mouseClick(submenu, Qt::LeftButton, {}, submenu->actionGeometry(action).center());
  }
  settle();
}

Form Desk::open(const char* entry) {
  choose(entry);
  for (const MenuEntry& calculator : calculators) {
    if (std::string_view(calculator.entry) == entry) return Form(find(calculator.window));
  }
  // An entry that isn't in the calculators table, such as "quit", ends in the exception of the
  // Form constructor.
  return Form(nullptr);
}

void Desk::check(const char* entry, const char* button, const std::vector<Example>& examples) {
  for (const auto& [what, steps, shown] : examples) {
    SCOPED_TRACE(what);
    const Form form = open(entry);
    form.perform(steps);
    if (button) form.perform({{button}});
    form.expect(shown);
    const auto isMessage = [](const auto& text) {
      return std::string_view(text.first) == "Message";
    };
    // An example that says nothing of the message line still fails if a message appears.
    if (std::ranges::none_of(shown, isMessage)) form.expect({{"Message", ""}});
    form.close();
  }
}

QWidget* Desk::find(const char* name) {
  QWidget* found = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() != name) continue;
    EXPECT_FALSE(found) << "two windows " << name;
    found = window;
  }
  return found;
}

}  // namespace ostrane
