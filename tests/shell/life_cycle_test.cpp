/*
 * Checks how long windows live: the calculators, the notice dialog and the application itself.
 * Opening from the menu brings back a hidden or minimised calculator with its contents, while
 * closing destroys it, so that the next opening starts from the presets. The quitting tests run a
 * real event loop and expect its end to take the other windows along.
 */
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "support/desk.h"

namespace ostrane {
namespace {

using LifeCycle = Desk;

TEST_F(LifeCycle, TheWholeMenuBarIsInView) {
  EXPECT_EQ(mainWindow.menuBar()->actions().size(), 9);
  // This tool button is the one a menu bar shows when its entries don't fit, so hidden means that
  // all nine do.
  EXPECT_FALSE(mainWindow.menuBar()->findChild<QToolButton*>()->isVisible());
}

TEST_F(LifeCycle, HidingKeepsAWindowAndClosingDiscardsIt) {
  for (const auto& [entry, name, caption, exitButton] : calculators) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(find(name));
    const Form form = open(entry);
    EXPECT_EQ(form->windowTitle(), caption);
    EXPECT_FALSE(form->parent());
    // Where Combo1 starts disabled it can't be typed into, so Combo2 carries the mark instead.
    const char* field = form.control("Combo1")->isEnabled() ? "Combo1" : "Combo2";
    const std::string preset = form.text(field);
    form.perform({{field, "123"}});

    form->showMinimized();
    EXPECT_EQ(open(entry).window(), form.window());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isMinimized(); }));

    // One calculator has no exit button; its window simply stays visible for the next check.
    if (exitButton) {
      form.perform({{exitButton}});
      EXPECT_TRUE(form->isHidden());
    }
    EXPECT_EQ(open(entry).text(field), "123");
    EXPECT_TRUE(form->isVisible());

    form.close();
    EXPECT_FALSE(find(name));
    const Form fresh = open(entry);
    EXPECT_EQ(fresh.text(field), preset);
    fresh.close();
  }
}

class Quitting : public Desk {
 protected:
  /// With one calculator visible, one hidden, and the dialog up.
  void expectTheEndAfter(const std::function<void()>& action) {
    open("menu1").perform({{"Command2"}});
    open("menu9").perform({{"Command1"}});
    // The timer fires only once exec() is running, so the action meets a live event loop. If the
    // action failed to quit, exec() wouldn't return.
    QTimer::singleShot(0, action);
    EXPECT_EQ(QApplication::exec(), 0);
    for (const char* name : {"Form1", "cacu", "Dialog"}) EXPECT_FALSE(find(name)) << name;
  }
};

TEST_F(Quitting, ByTheMenu) {
  expectTheEndAfter([this] { choose("quit"); });
}

TEST_F(Quitting, ByTheCloseBox) {
  expectTheEndAfter([this] { Form(&mainWindow).close(); });
}

TEST_F(LifeCycle, OneDialogShowsTheLatestNoticeUntilItsButtonHidesIt) {
  const Form pile = open("menu9");
  pile.perform({{"Command1"}});
  const Form dialog(find("Dialog"));
  EXPECT_EQ(dialog.text("Label1"), "轴力为零，请重新输入");
  // The first notice is still up here. The second must replace its text in the same window, since
  // find() reports two windows of one name.
  pile.perform({{"Option2"}, {"Combo1", "0.5"}, {"Command1"}, {"Command2"}});
  EXPECT_EQ(Form(find("Dialog")).text("Label1"), "桩径为零，请重新输入");

  // Neither key may hide the dialog, even with the focus on its button; only the click below does.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    QTest::keyClick(dialog.control("OKButton"), key);
  }
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(dialog->isModal());
  EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
  dialog.perform({{"OKButton"}});
  EXPECT_TRUE(dialog->isHidden());
}

}  // namespace
}  // namespace ostrane
