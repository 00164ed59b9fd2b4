/*
 * Checks that the mouse wheel turns a drop-down list only while the list has the focus, and that
 * turning it elsewhere does not draw the focus there. turnWheel() sends one notch to a list; the
 * test does so twice, with the focus first in a text box and then on the list.
 */
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWheelEvent>

#include "support/desk.h"

namespace ostrane {
namespace {

/// One notch down over the list's middle. Only an event from the system can move the focus.
void turnWheel(QWidget* list) {
  // In an editable list the text box inside lies under the pointer and gets the event first.
  QWidget* editor = list->childAt(list->rect().center());
  QWidget* target = editor ? editor : list;
  const QPoint at = target->rect().center();
  QWheelEvent notch(at, target->mapToGlobal(at), {}, {0, -QWheelEvent::DefaultDeltasPerStep}, {},
                    {}, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&notch);
  qApp->notify(target, &notch);
}

using Wheel = Desk;

TEST_F(Wheel, TurnsOnlyAListThatHasTheFocus) {
  const Form form = open("menu11");
  form->activateWindow();
  // A widget has the focus only while its window is active, so nothing below would hold before
  // this.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.window()));

  for (const char* name : {"Combo2", "Drive1", "Drive2"}) {
    SCOPED_TRACE(name);
    auto* list = form.control<QComboBox>(name);
    // Keeps the added item and the changes of index from reaching the window's own handlers.
    const QSignalBlocker quiet(list);
    list->addItem("a second item, on a machine with one drive");
    list->setCurrentIndex(0);
    form.control("Text3")->setFocus();
    turnWheel(list);
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(form.focus(), "Text3");

    list->setFocus();
    turnWheel(list);
    EXPECT_EQ(list->currentIndex(), 1);
  }
}

}  // namespace
}  // namespace ostrane
