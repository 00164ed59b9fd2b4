/*
 * Sends single keys to a box of three items and checks that typed text stays as it is, adds no
 * item and is not signalled as a pick, whereas moving with an arrow key is.
 */
#include "forms/choice_box.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace ostrane {
namespace {

TEST(ChoiceBox, KeepsWhatIsTypedAndDoesNotCallItAPick) {
  // In turn the beginning of two items, an item in the wrong case, an exact item, and a text that
  // is not in the list.
  for (const char* typed : {"C2", "c25", "C25", "C99"}) {
    ChoiceBox box({"C20", "C25", "C30"}, nullptr);
    const QSignalSpy picks(&box, &QComboBox::activated);
    QTest::keyClicks(&box, typed);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.currentText(), typed);
    EXPECT_EQ(box.count(), 3) << typed;
    EXPECT_EQ(picks.count(), 0) << typed;
  }
}

TEST(ChoiceBox, AnArrowKeyPicksTheItemAfterTheTypedOne) {
  ChoiceBox box({"C20", "C25", "C30"}, nullptr);
  const QSignalSpy picks(&box, &QComboBox::activated);
  QTest::keyClicks(&box, "C25");
  QTest::keyClick(&box, Qt::Key_Down);
  EXPECT_EQ(box.currentText(), "C30");
  EXPECT_EQ(picks.count(), 1);
}

}  // namespace
}  // namespace ostrane
