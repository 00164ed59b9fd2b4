/*
 * Measures the controls of the windows as they stand on the screen. One test looks for controls
 * that are cut off or overlap, one for controls that move when mode, message or window size
 * changes, and one for fields too narrow for a long number. The first two go through the whole
 * list of calculators, so a new entry there is covered as well.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <map>

#include "forms/message_line.h"
#include "support/desk.h"

namespace ostrane {
namespace {

using Layout = Desk;

std::string nameOf(const QWidget* widget) { return widget->objectName().toStdString(); }

/// The visible controls, without the widgets that Qt builds them from.
QList<QWidget*> controlsOf(const Form& form) {
  auto controls = form->findChildren<QWidget*>();
  controls.removeIf([](const QWidget* widget) {
    return !widget->isVisible() || nameOf(widget).empty() || nameOf(widget).starts_with("qt_");
  });
  return controls;
}

// Window coordinates, so that controls with different parents can be compared.
QRect placeOf(const QWidget* widget) {
  return {widget->mapTo(widget->window(), QPoint()), widget->size()};
}

std::map<QWidget*, QRect> placesIn(const Form& form) {
  std::map<QWidget*, QRect> places;
  for (QWidget* control : controlsOf(form)) places[control] = placeOf(control);
  // The message line is left out, as its own size may follow its text; the others must stay put.
  places.erase(form.control("Message"));
  return places;
}

bool showsAllItsText(const QWidget* control) {
  // A label that wraps is judged by the height that its text needs at the present width.
  if (control->hasHeightForWidth() && control->inherits("QLabel")) {
    return control->height() >= control->heightForWidth(control->width());
  }
  if (!control->inherits("QLabel") && !control->inherits("QAbstractButton")) return true;
  // A push button is held to a looser measure than its size hint: more than twice the height of a
  // line.
  if (control->inherits("QPushButton"))
    return control->width() > 2 * control->fontMetrics().height();
  return control->width() >= control->sizeHint().width();
}

TEST_F(Layout, NoControlIsClippedOrCovered) {
  for (const MenuEntry& calculator : calculators) {
    SCOPED_TRACE(calculator.window);
    const Form form = open(calculator.entry);
    const auto controls = controlsOf(form);
    for (const QWidget* control : controls) {
      EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry())) << nameOf(control);
      EXPECT_TRUE(showsAllItsText(control)) << nameOf(control);
      for (const QWidget* other : controls) {
        // A container always overlaps what lies in it.
        if (control->isAncestorOf(other) || other->isAncestorOf(control)) continue;
        EXPECT_FALSE(placeOf(control).intersects(placeOf(other)))
            << nameOf(control) << " over " << nameOf(other);
      }
    }
    form.close();
  }
}

TEST_F(Layout, NoControlMovesForAModeAMessageOrALargerWindow) {
  for (const MenuEntry& calculator : calculators) {
    SCOPED_TRACE(calculator.window);
    const Form form = open(calculator.entry);
    const auto before = placesIn(form);
    const auto expectStill = [&](const char* after) {
      settle();
      for (const auto& [control, place] : before) {
        EXPECT_TRUE(placeOf(control) == place) << nameOf(control) << " after " << after;
      }
    };

    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
      // The checkable buttons are the ones that switch modes. Others, such as those that
      // calculate, are not clicked.
      if (button->isCheckable()) button->click();
    }
    expectStill("a change of mode");
    static_cast<MessageLine*>(form.control("Message"))->say(QString(300, 'x'));
    expectStill("a long message");
    form->resize(form->size() + QSize(300, 200));
    expectStill("enlarging");
    form.close();
  }
}

TEST_F(Layout, AFullLengthResultFits) {
  const std::pair<const char*, const char*> results[] = {
      {"menu1", "Text1"},    {"menuxi", "Text1"}, {"menu3", "Combo9"}, {"menutjw", "Combo4"},
      {"menutjw", "Text18"}, {"menu5", "Text2"},  {"menu7", "Text3"},  {"menu9", "Combo1"},
  };
  for (const auto& [entry, name] : results) {
    QWidget* field = open(entry).control(name);
    // A combo box shows its text in an inner line edit, which is narrower than the box itself.
    const auto* inner = field->findChild<QLineEdit*>();
    const int room = (inner ? inner : field)->width() - 6;
    // The sample has a sign, 15 digits, a point and an exponent.
    EXPECT_GT(room, field->fontMetrics().horizontalAdvance("-1.23456789012345E+15")) << name;
  }
}

}  // namespace
}  // namespace ostrane
