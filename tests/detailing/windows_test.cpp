/*
 * Puts five calculators through typed and picked inputs and compares their boxes and message line
 * with fixed texts. A table row holds a name, the steps to take and the texts expected after them;
 * a table with nullptr in place of a button is for a window that calculates on the edits alone.
 * Texts are compared as shown, so the way a result is rounded or cut is part of what is tested.
 * Rows for failing input expect a message, and several also expect the earlier result to be still
 * there.
 */
#include <QLineEdit>
#include <QTest>

#include "support/desk.h"

namespace ostrane {
namespace {

using ColumnTieWindow = Desk;
using AnchorageWindow = Desk;
using BarArrangementWindow = Desk;
using CouplingBeamWindow = Desk;
using EmbeddedPlateWindow = Desk;

// clang-format off
TEST_F(ColumnTieWindow, Examples) {
  // 0.835 lies halfway between 0.83 and 0.84 and must go to 0.84, whose last digit is even. In the
  // last two rows the zeros are not results: the message says that nothing was updated. The gap in
  // the table is the one that the next test shows as "-" for the first grade at <=1.00, and a
  // length of 66 is just what cover and ties take away, which leaves a core of zero.
  check("menu6", "Command1", {
    {"presets", {}, {{"Text1", "0.95"}, {"Text2", "0.76"}}},
    {"strong concrete", {pick("Combo2", "C60")}, {{"Text1", "1.56"}}},
    {"0.835 goes to the even digit", {pick("Combo1", "<=0.60")}, {{"Text1", "0.84"}}},
    {"spirals",
     {pick("Combo4", "二级"), pick("Combo5", "螺旋箍.复合或连续复合螺旋箍"), pick("Combo1", "<=1.05"),
      pick("Combo2", "C40"), pick("Combo3", "360")},
     {{"Text1", "1.17"}}},
    {"narrow", {{"Combo10", "400"}, {"Combo9", "2"}}, {{"Text2", "0.75"}}},
    {"short", {{"Combo6", "400"}, {"Combo9", "2"}}, {{"Text2", "0.72"}}},
    {"large",
     {{"Combo6", "1000"}, {"Combo10", "1000"}, {"Combo9", "4"}, {"Combo11", "4"}, {"Combo7", "10"}},
     {{"Text2", "0.71"}}},
    {"small",
     {{"Combo6", "300"}, {"Combo10", "300"}, {"Combo9", "2"}, {"Combo11", "2"}, {"Combo8", "250"}},
     {{"Text2", "0.4"}}},
    {"everything changed",
     {pick("Combo1", "<=0.80"), pick("Combo4", "三级"), pick("Combo5", "螺旋箍.复合或连续复合螺旋箍"),
      {"Combo2", "C50"}, {"Combo3", "360"}, {"Combo6", "700"}, {"Combo10", "450"}, {"Combo9", "5"},
      {"Combo11", "4"}, {"Combo8", "150"}, {"Combo7", "12"}},
     {{"Text1", "0.83"}, {"Text2", "1.55"}}},
    {"a gap in the table", {pick("Combo1", "<=1.00")},
     {{"Text2", "0"},
      {"Message", "结果未更新：“柱轴压比”过大，表中没有此抗震等级在此轴压比下的配箍特征值"}}},
    {"no core", {{"Combo6", "66"}},
     {{"Text1", "0"}, {"Message", "结果未更新：“柱截面 长”扣除保护层和箍筋后为零"}}},
  });
}

// Walks through the whole table of grades, tie forms and axial ratios with one concrete and one
// steel, and joins the nine answers of a row into one string. The second grade with spirals and
// the third with hoops have the same figures; that is no copying slip.
TEST_F(ColumnTieWindow, RequiredRatioByGradeFormAndAxialRatio) {
  const char* hoops = "普通箍.复合箍";
  const char* spirals = "螺旋箍.复合或连续复合螺旋箍";
  const struct { const char *grade, *tieForm, *ratios; } rows[] = {
    {"一级", hoops, "1 1.11 1.31 1.51 1.71 2.01 2.31 - - "},
    {"一级", spirals, "0.8 0.9 1.11 1.31 1.51 1.81 2.11 - - "},
    {"二级", hoops, "0.8 0.9 1.11 1.31 1.51 1.71 1.91 2.21 2.41 "},
    {"二级", spirals, "0.6 0.7 0.9 1.11 1.31 1.51 1.71 2.01 2.21 "},
    {"三级", hoops, "0.6 0.7 0.9 1.11 1.31 1.51 1.71 2.01 2.21 "},
    {"三级", spirals, "0.5 0.6 0.7 0.9 1.11 1.31 1.51 1.81 2.01 "},
  };
  const Form form = open("menu6");
  // Set once, as the same form serves all rows and the loops change only the other three boxes.
  form.perform({{"Combo2", "C45"}, {"Combo3", "210"}});
  for (const auto& [grade, tieForm, ratios] : rows) {
    form.perform({{"Combo4", grade}, {"Combo5", tieForm}});
    std::string shown;
    for (const char* axialRatio : {"<=0.30", "<=0.40", "<=0.50", "<=0.60", "<=0.70", "<=0.80",
                                   "<=0.90", "<=1.00", "<=1.05"}) {
      form.perform({{"Combo1", axialRatio}, {"Command1"}});
      // After a refusal the box still shows the ratio before it, so the message decides whether
      // there is an answer. It must also be gone after the next success, or the row after a gap
      // would start with "-". Each entry adds a space, hence the one at the end of the expected
      // strings.
      shown.append(form.message().empty() ? form.text("Text1") : "-").append(" ");
    }
    EXPECT_EQ(shown, ratios) << grade << tieForm;
  }
}

// The length is the coefficient times the bar diameter: 35.24476 × 25 = 881.119 for the presets.
// The four check boxes multiply the coefficient by 1.25, 1.1, 0.8 and 0.7 in turn, so slip form
// gives 35.24476 × 1.1 = 38.76923. Epoxy and thick cover together leave the preset result, since
// 1.25 × 0.8 = 1. A thick ribbed bar also gets 1.1: 30.83916 × 1.1 = 33.92308, times 28 = 949.846.
TEST_F(AnchorageWindow, Examples) {
  const auto shows = [](const char* coefficient, const char* length) {
    return Texts{{"Text1", coefficient}, {"Text2", length}};
  };
  const Step ribbed = pick("Combo3", "带肋钢筋");
  check("menu5", "Command1", {
    {"presets", {}, shows("35.2447552447552", "881.118881118881")},
    {"ribbed", {ribbed}, shows("30.8391608391608", "770.979020979021")},
    {"indented wire", {pick("Combo3", "刻痕钢丝")}, shows("41.8531468531469", "1046.32867132867")},
    {"helical wire", {pick("Combo3", "螺旋肋钢丝")}, shows("28.6363636363636", "715.909090909091")},
    {"three wires", {pick("Combo3", "三股钢绞线")}, shows("35.2447552447552", "881.118881118881")},
    {"seven wires", {pick("Combo3", "七股钢绞线")}, shows("37.4475524475525", "936.188811188811")},
    {"thick", {ribbed, {"Combo4", "28"}}, shows("33.9230769230769", "949.846153846154")},
    {"second grade", {pick("Combo5", "二级")}, shows("38.6013986013986", "965.034965034965")},
    {"fourth grade", {pick("Combo5", "四级")}, shows("33.5664335664336", "839.160839160839")},
    {"epoxy", {{"Check1"}}, shows("44.0559440559441", "1101.3986013986")},
    {"slip form", {{"Check2"}}, shows("38.7692307692308", "969.23076923077")},
    {"thick cover", {{"Check3"}}, shows("28.1958041958042", "704.895104895105")},
    {"mechanical", {{"Check4"}}, shows("24.6713286713287", "616.783216783217")},
    {"more steel than needed",
     {{"Combo1", "HRB400"}, {"Combo2", "C25"}, ribbed, {"Combo4", "20"}, {"Combo5", "一级"},
      {"Text3", ".85"}},
     shows("38.792125984252", "775.842519685039")},
    {"all corrections",
     {{"Check1"}, {"Check2"}, {"Check3"}, {"Check4"}, {"Combo1", "HRB400"}, {"Combo2", "C40"},
      ribbed, {"Combo4", "32"}, {"Combo5", "一级"}},
     shows("28.7088421052632", "918.682947368421")},
    {"epoxy and cover cancel", {{"Check1"}, {"Check3"}},
     shows("35.2447552447552", "881.118881118881")},
    {"thin", {{"Combo1", "HPB235"}, {"Combo2", "C20"}, pick("Combo4", "6.5")},
     shows("32.0727272727273", "208.472727272727")},
  });
}

TEST_F(BarArrangementWindow, BarsPerLayer) {
  check("menu7", nullptr, {
    {"nothing at the start", {}, {{"Text2", "0"}, {"Text3", "0"}}},
    {"top", {{"Option1"}}, {{"Text2", "3"}, {"Text3", "490.87384375"}}},
    {"bottom", {{"Option1"}, {"Option2"}}, {{"Text2", "3.5"}}},
    {"bottom until one is chosen", {{"Combo2", "20"}, {"Combo3", "250"}},
     {{"Text2", "5"}, {"Text3", "314.15926"}, {"Combo1", "0"}, {"Combo4", "3"}}},
    {"30 mm at least", {{"Option1"}, {"Combo2", "16"}}, {{"Text2", "3.913043"}}},
    {"25 mm at least", {pick("Combo2", "16")}, {{"Text2", "4.268292"}}},
    {"thick, top", {{"Option1"}, {"Combo2", "28"}, {"Combo3", "300"}}, {{"Text2", "4.171429"}}},
    {"thick, bottom", {{"Combo2", "28"}, {"Combo3", "300"}}, {{"Text2", "4.964286"}}},
    {"too narrow", {{"Combo3", "60"}}, {{"Text2", "0.7"}}},
    {"a zero does nothing", {{"Option1"}, {"Combo3", "0"}}, {{"Text2", "3"}}},
  });
}

// Area and count are each input and result of the other, so these rows settle which box may be
// overwritten. One bar of 25 has 490.874 mm², and a count is cut downwards to three decimals: 100
// / 490.874 = 0.2037 gives 0.203, and -2.0372 gives -2.038.
TEST_F(BarArrangementWindow, AreaAndCountFollowEachOther) {
  const auto shows = [](const char* area, const char* count) {
    return Texts{{"Combo1", area}, {"Combo4", count}};
  };
  // The 10 % are measured against the new area: a count of 2.25 means 1104.47, which is 9.5 % from
  // 1000, while 2.27 means 1114.28, which is 10.3 % away and replaces it. The coarse count arises
  // with bars of 32 after the first key: 1 / 804.25 is cut to 0.001, which stands for only 0.804,
  // yet the typed 1 must stay or the following keys would land in another number.
  check("menu7", nullptr, {
    {"a picked count", {pick("Combo4", "4")}, shows("1963.495", "4")},
    {"the count already shown", {pick("Combo4", "3")}, shows("1472.621", "3")},
    {"first key", {{"Combo1", "1"}}, shows("1", "0.002")},
    {"second key", {{"Combo1", "10"}}, shows("10", "0.02")},
    {"third key", {{"Combo1", "100"}}, shows("100", "0.203")},
    {"fourth key", {{"Combo1", "1000"}}, shows("1000", "2.037")},
    {"an area stays for the nearest whole count",
     {pick("Combo4", "2"), pick("Combo1", "1000"), pick("Combo4", "2")}, shows("1000", "2")},
    {"an area within 10 % stays", {pick("Combo1", "1000"), {"Combo4", "2.25"}}, shows("1000", "2.25")},
    {"an area beyond 10 % follows", {pick("Combo1", "1000"), {"Combo4", "2.27"}},
     shows("1114.283", "2.27")},
    {"a count within 1 % stays", {{"Combo4", "2.02"}, pick("Combo1", "1000")},
     shows("1000", "2.02")},
    {"a count beyond 1 % follows", {{"Combo4", "2.016"}, pick("Combo1", "1000")},
     shows("1000", "2.037")},
    {"the area of thinner bars", {{"Combo2", "18"}, pick("Combo4", "5")}, shows("1272.344", "5")},
    {"the count of thinner bars", {{"Combo2", "18"}, pick("Combo1", "1400")}, shows("1400", "5.501")},
    {"negative, cut downwards", {{"Combo1", "-1000"}}, shows("-1000", "-2.038")},
    {"an empty box does nothing", {{"Combo1", ""}}, shows("", "3")},
    {"a coarse first count does not overwrite the typing", {{"Combo2", "32"}, {"Combo1", "1000"}},
     shows("1000", "1.243")},
    {"too small for a count", {{"Combo1", ".1"}},
     {{"Combo1", ".1"}, {"Combo4", "0"}, {"Message", "面积根数未更新：“总根数”不能为零"}}},
  });
}

// The window has two calculations, the layer and the exchange of area and count, and one message
// line. A success of one must not wipe out the failure of the other, and neither does an input
// that is passed over, such as a zero width or an empty box. Area and count are one calculation in
// two directions, so a sound area clears the failure of a count and writes a new one.
TEST_F(BarArrangementWindow, AFailureStandsUntilItsCalculationSucceeds) {
  // The width ends in the letter o, not in a zero.
  const Step badWidth{"Combo3", "25o"}, badCount{"Combo4", "x"};
  const Texts layerFailed{{"Message", "单排根数和单根面积未更新：“截面宽度”不是有效的数字"}};
  const Texts exchangeFailed{{"Message", "面积根数未更新：“总根数”不是有效的数字"}};
  check("menu7", nullptr, {
    {"past the exchange", {badWidth, {"Combo1", "1000"}}, layerFailed},
    {"past the layer", {badCount, {"Combo3", "250"}}, exchangeFailed},
    {"a zero is no success", {badWidth, {"Combo3", "0"}}, layerFailed},
    {"nor is an empty count", {badCount, {"Combo4", ""}}, exchangeFailed},
    {"nor an empty area", {badCount, {"Combo1", ""}}, exchangeFailed},
    {"the area mends a failure of the count", {{"Combo4", "0"}, {"Combo1", "1000"}},
     {{"Combo4", "2.037"}, {"Message", ""}}},
  });
}

// The area grows with the force and shrinks with the sine of the angle. Upright, a force of 100
// needs 141.6667, so 250 at 30 degrees needs 141.6667 × 2.5 / 0.5 = 708.3333. At 0 degrees the
// sine would be a zero divisor, so the result before it stays. A picked grade calculates at once,
// but a typed one is used only when another box is edited.
TEST_F(CouplingBeamWindow, Examples) {
  const Step force{"Text1", "100"};
  check("menu8", nullptr, {
    {"first key", {{"Text1", "1"}}, {{"Text3", "2.003469"}}},
    {"second key", {{"Text1", "10"}}, {{"Text3", "20.03469"}}},
    {"third key", {force}, {{"Text3", "200.3469"}}},
    {"past a lone minus", {{"Text1", "-100"}}, {{"Text3", "-200.3469"}}},
    {"a picked grade", {force, pick("Combo1", "RRB400")}, {{"Text3", "166.9558"}}},
    {"a typed grade waits", {force, {"Combo1", "HPB235"}}, {{"Text3", "200.3469"}}},
    {"until the next edit", {{"Combo1", "HPB235"}, force}, {{"Text3", "286.2099"}}},
    {"flat", {{"Text1", "250"}, {"Text2", "30"}}, {{"Text3", "708.3333"}}},
    {"upright", {force, {"Text2", "90"}}, {{"Text3", "141.6667"}}},
    {"horizontal", {force, {"Text2", "0"}},
     {{"Text3", "200.3469"}, {"Message", "结果未更新：“暗撑与水平线夹角(度)”不能为零"}}},
  });
}

TEST_F(EmbeddedPlateWindow, Examples) {
  // Leaves out Combo5 and the choice of tension or compression. The rows built on it add them, or
  // rely on compression being in force until one is chosen.
  const Steps other = {
    {"Combo1", "C30"}, {"Combo4", "HPB235"}, {"Combo7", "16"}, {"Combo9", "12"}, {"Combo2", "250"},
    {"Combo6", "220"}, {"Combo3", "60"}, {"Combo8", "三层"}};
  // The larger of two areas is the result, and Combo5 shifts which one that is: on the second set
  // of inputs, 8 lets shear govern and 45 the moment. A further layer raises the area, for three
  // layers 9216 / 0.9 = 10240. The last row makes a divisor zero in one of the areas; that must be
  // reported even though the other one could still supply a result.
  check("menu111", "Command1", {
    {"compression until one is chosen", {}, {{"Text1", "9216"}}},
    {"tension", {{"Option1"}}, {{"Text1", "10539"}}},
    {"compression", {{"Option1"}, {"Option2"}}, {{"Text1", "9216"}}},
    {"three layers", {pick("Combo8", "三层")}, {{"Text1", "10240"}}},
    {"four layers", {{"Option1"}, pick("Combo8", "四层")}, {{"Text1", "12269"}}},
    {"shear governs", {{"Combo5", "5"}}, {{"Text1", "898"}}},
    {"strong bars count as 300", {pick("Combo4", "HRB400")}, {{"Text1", "9216"}}},
    {"thin bars", {{"Combo1", "C80"}, {"Combo4", "HPB235"}, {"Combo7", "10"}}, {{"Text1", "9135"}}},
    {"everything changed",
     {{"Option1"}, {"Combo1", "C30"}, {"Combo4", "HPB235"}, {"Combo7", "16"}, {"Combo9", "10"},
      {"Combo2", "200"}, {"Combo6", "100"}, {"Combo3", "50"}, {"Combo5", "20"}, {"Combo8", "四层"}},
     {{"Text1", "2246"}}},
    {"shear governs, in tension", then(other, {{"Option1"}, {"Combo5", "8"}}), {{"Text1", "2259"}}},
    {"shear governs, in compression", then(other, {{"Combo5", "8"}}), {{"Text1", "1547"}}},
    {"moment governs, in compression", then(other, {{"Combo5", "45"}}), {{"Text1", "2620"}}},
    {"the larger area does not hide a zero divisor", {{"Combo7", "50"}, {"Combo6", "0"}},
     {{"Message", "结果未更新：“锚筋直径(mm)”使锚筋的受剪承载力系数为零"}}},
  });
}
// clang-format on

TEST_F(CouplingBeamWindow, AFailureLeavesFocusAndCursorAlone) {
  // The x in Text2 makes the calculation fail at each edit of the force. Were the focus moved to
  // the faulty box, as it is after a button, the user could not go on typing.
  const Form form = open("menu8");
  form.perform({{"Text2", "x"}, {"Text1", "150"}});
  auto* force = form.control<QLineEdit>("Text1");
  force->setFocus();
  // The cursor goes from behind 150 to before its 0, so the 2 makes 1520 and leaves the cursor at
  // 3. Writing the text back into the box would send the cursor to the end.
  QTest::keyClick(force, Qt::Key_Left);
  QTest::keyClick(force, Qt::Key_2);
  EXPECT_NE(form.message(), "");
  EXPECT_EQ(form.focus(), "Text1");
  EXPECT_EQ(force->text(), "1520");
  EXPECT_EQ(force->cursorPosition(), 3);
}

}  // namespace
}  // namespace ostrane
