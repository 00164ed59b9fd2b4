/*
 * Runs the flexure, shear, crack width, deflection and carbon fibre windows through tables of
 * examples: steps are performed, the named button is pressed if there is one, and the fields are
 * compared with the expected texts. Two flexure tests open their forms themselves, because they
 * follow a result into a second window or look at which controls are visible. Failures are checked
 * through the message and through the results that are reset or left standing.
 */
#include "support/desk.h"

namespace ostrane {
namespace {

using FlexureWindow = Desk;
using ShearWindow = Desk;
using CrackWidthWindow = Desk;
using DeflectionWindow = Desk;
using CarbonFibreWindow = Desk;

// clang-format off
/// A doubly reinforced T with no input at its preset, and no two alike.
const Steps otherTee = {
  {"Combo1", "C60"}, {"Combo2", "250"}, {"Combo3", "700"}, {"Combo5", "HRB400"}, {"Text6", "60"},
  {"Option2"}, {"Combo7", "500"}, {"Combo6", "120"}, {"Check1"}, {"Text2", "402"}};

TEST_F(FlexureWindow, Designs) {
  // The presets amount to C20, 200 by 550, with a moment of 200. At 203 the compression zone is
  // about 283.12 deep, just under the balanced 0.55 * 515 = 283.25; at 203.1 it is 283.35 and the
  // section is over-reinforced. At 300 the square root would be of a negative number. With
  // compression steel and a shallow zone, the area is 100e6 / (300 * 480) = 694.44.
  check("menu1", "Command3", {
    {"presets", {}, {{"Text1", "1769.47366001544"}, {"Text4", ""}}},
    {"just under balanced", {{"Combo4", "203"}}, {{"Text1", "1811.99101530123"}}},
    {"just over", {{"Command3"}, {"Combo4", "203.1"}}, {{"Text1", "0"}, {"Text4", "超筋"}}},
    {"no real root", {{"Combo4", "300"}}, {{"Text1", "0"}, {"Text4", "超筋"}}},
    {"negative moment", {{"Combo4", "-50"}}, {{"Text1", "-309.12819929241"}}},
    {"within the flange", {{"Option2"}, {"Combo7", "600"}, {"Combo6", "100"}},
     {{"Text1", "1392.55745708324"}}},
    {"into the web", {{"Option2"}, {"Combo7", "600"}, {"Combo6", "100"}, {"Combo4", "300"}},
     {{"Text1", "2192.26847149265"}}},
    {"compression steel", {{"Check1"}, {"Text2", "300"}, {"Combo4", "100"}},
     {{"Text1", "694.444444444444"}, {"Text4", ""}}},
    {"another T, into the web", then(otherTee, {{"Combo4", "1300"}}),
     {{"Text1", "6491.65950854797"}}},
    {"another T, within the flange", then(otherTee, {{"Combo4", "900"}}),
     {{"Text1", "4234.86102845844"}}},
    {"another T, shallow", then(otherTee, {{"Combo4", "300"}}), {{"Text1", "1377.41046831956"}}},
    {"hidden flange and compression steel do not count",
     {{"Check1"}, {"Text2", "300"}, {"Check1"}, {"Option2"}, {"Combo7", "600"}, {"Option1"}},
     {{"Text1", "1769.47366001544"}}},
    {"a hidden field is still read", {{"Option3"}, {"Text5", ""}, {"Option4"}},
     {{"Text1", "0"}, {"Message", "结果未更新：“受拉钢筋面积(mm)”不能为空（此项现已隐藏）"}}},
    {"zero width", {{"Combo2", "0.5"}}, {{"Message", "结果未更新：“截面宽度(mm)”不能为零"}}},
  });
}

TEST_F(FlexureWindow, Checks) {
  const auto tee = [](const char* As) {
    return Steps{{"Option3"}, {"Option2"}, {"Combo7", "600"}, {"Combo6", "100"}, {"Text5", As}};
  };
  const auto other = [](const char* As) { return then(otherTee, {{"Option3"}, {"Text5", As}}); };
  // For the rectangle, 1500 of steel needs a zone of 1500 * 300 / 1920 = 234.375, and 450000 *
  // (515 - 117.1875) gives 179.015625. Compression steel just yields when the zone reaches twice
  // its cover: (780 - 300) * 300 / 1920 = 75, a little over 70.
  check("menu1", "Command3", {
    {"rectangle", {{"Option3"}, {"Text5", "1500"}}, {{"Text3", "179.015625"}, {"Text1", "0"}}},
    {"light steel", {{"Option3"}, {"Text5", "300"}}, {{"Text3", "44.240625"}}},
    {"compression steel", {{"Option3"}, {"Text5", "300"}, {"Check1"}, {"Text2", "300"}},
     {{"Text3", "43.2"}, {"Text4", ""}}},
    {"compression steel that just yields",
     {{"Option3"}, {"Text5", "780"}, {"Check1"}, {"Text2", "300"}}, {{"Text3", "111.96"}}},
    {"over-reinforced", {{"Option3"}, {"Text5", "3000"}}, {{"Text3", "0"}, {"Text4", "超筋"}}},
    {"within the flange", tee("1500"), {{"Text3", "214.171875"}}},
    {"into the web", tee("2500"), {{"Text3", "332.165625"}}},
    {"another T, into the web", other("6200"), {{"Text3", "1253.54834074954"}}},
    {"another T, within the flange", other("4200"), {{"Text3", "893.247282434137"}}},
    {"another T, shallow", other("1400"), {{"Text3", "304.92"}}},
  });
}

TEST_F(FlexureWindow, HandsOverToAHiddenCrackWidthWindow) {
  // The crack width window gets 0.8 times the moment, so 200 becomes 160 and 1300 becomes 1040,
  // along with the steel area, the grade and the effective depth, such as 550 - 35 = 515. The
  // width is that of the flange while the zone stays within it, and that of the web in the other
  // T.
  const Example examples[] = {
    {"design", {{"Combo1", "C20"}},
     {{"Combo6", "160"}, {"Combo9", "1769.47366001544"}, {"Combo2", "200"}, {"Combo3", "515"},
      {"Text1", "0"}}},
    {"over-reinforced", {{"Combo4", "2500"}, {"Combo1", "C25"}},
     {{"Combo6", "2000"}, {"Combo9", "0"}, {"Combo1", "C25"}}},
    {"the flange's width", {{"Option2"}, {"Combo7", "600"}, {"Combo6", "100"}}, {{"Combo2", "600"}}},
    {"another T", then(otherTee, {{"Combo4", "1300"}}),
     {{"Combo6", "1040"}, {"Combo9", "6491.65950854797"}, {"Combo1", "C60"}, {"Combo2", "250"},
      {"Combo3", "640"}}},
    {"check", {{"Option3"}, {"Text5", "1500"}}, {{"Combo6", "160"}, {"Combo9", "1500"}}},
  };
  for (const auto& [what, steps, shown] : examples) {
    SCOPED_TRACE(what);
    const Form flexure = open("menu1");
    flexure.perform(steps);
    flexure.perform({{"Command3"}});
    // The calculation fills the second window without showing it; opening it from the menu must
    // then present these values and not its presets.
    EXPECT_TRUE(Form(find("Form3"))->isHidden());
    const Form crack = open("menu3");
    crack.expect(shown);
    crack.close();
    flexure.close();
  }
  // Relies on the loop having closed its crack width windows, or an old one would be found here.
  open("menu1").perform({{"Combo1", "C85"}, {"Command3"}});
  EXPECT_FALSE(find("Form3")) << "a failure hands nothing over";
}

TEST_F(FlexureWindow, ShowsTheFieldsOfItsMode) {
  const Form form = open("menu1");
  const auto visible = [&] {
    std::string names;
    for (const char* name : {"Combo4", "Label4", "Text1", "Text5", "Label12", "Text3", "Text2",
                             "Combo7", "Combo6"}) {
      if (form.control(name)->isVisible()) names.append(name).append(" ");
    }
    return names;
  };
  // Names come in the order of the list above, not in that of the screen. Check1 toggles, so the
  // second use below hides the compression steel again.
  EXPECT_EQ(visible(), "Combo4 Label4 Text1 ");
  form.perform({{"Option3"}, {"Check1"}});
  EXPECT_EQ(visible(), "Text5 Label12 Text3 Text2 ");
  form.perform({{"Option4"}, {"Check1"}, {"Option2"}});
  EXPECT_EQ(visible(), "Combo4 Label4 Text1 Combo7 Combo6 ");
}

TEST_F(ShearWindow, Examples) {
  const Steps strong = {
    {"Combo1", "C70"}, {"Combo2", "300"}, {"Combo3", "700"}, {"Combo4", "HRB400"}, {"Combo5", "100"}};
  // Pairs of forces enclose the limits: 264 passes and 264.01 does not. The limit factor falls as
  // the web gets more slender, from 0.25 to 0.2: a section of 120 by 800 in C20 can take 0.2 * 9.6
  // * 120 * 800, or 184.32, so 184 passes and 185 fails.
  check("menuxi", "Command1", {
    {"presets", {}, {{"Text1", "63.3212121212121"}}},
    {"concrete alone carries the force", {{"Combo6", "93"}}, {{"Text1", "构造配箍"}}},
    {"the area would be negative", {{"Combo3", "1000"}}, {{"Text1", "构造配箍"}}},
    {"at the limit", {{"Combo6", "264"}}, {{"Text1", "173.866666666667"}}},
    {"over the limit", {{"Combo6", "264.01"}}, {{"Text1", "截面过小"}}},
    {"slender", {{"Combo2", "120"}, {"Combo3", "600"}}, {{"Text1", "84.0533333333333"}}},
    {"slender, under the limit", {{"Combo3", "1100"}, {"Combo6", "448"}},
     {{"Text1", "135.078787878788"}}},
    {"slender, over the limit", {{"Combo3", "1100"}, {"Combo6", "450"}}, {{"Text1", "截面过小"}}},
    {"everything changed",
     {{"Combo1", "C30"}, {"Combo2", "250"}, {"Combo3", "600"}, {"Combo4", "HPB235"},
      {"Combo5", "150"}, {"Combo6", "260"}},
     {{"Text1", "104.619047619048"}}},
    {"just over what concrete carries", {{"Combo6", "93.1"}}, {{"Text1", "8.14545454545455"}}},
    {"strong concrete, under its limit", then(strong, {{"Combo6", "1446"}}),
     {{"Text1", "359.180952380952"}}},
    {"strong concrete, over it", then(strong, {{"Combo6", "1447"}}), {{"Text1", "截面过小"}}},
    {"a little slender, over the limit", {{"Combo3", "900"}, {"Combo6", "411"}},
     {{"Text1", "截面过小"}}},
    {"very slender, under its limit", {{"Combo2", "120"}, {"Combo3", "800"}, {"Combo6", "184"}},
     {{"Text1", "73.3866666666667"}}},
    {"very slender, over it", {{"Combo2", "120"}, {"Combo3", "800"}, {"Combo6", "185"}},
     {{"Text1", "截面过小"}}},
    {"unlisted grade", {{"Combo1", "C85"}},
     {{"Text1", "0"}, {"Message", "结果未更新：“混凝土强度等级”不是列表中的选项"}}},
    {"no height", {{"Combo3", "-1"}}, {{"Message", "结果未更新：“截面高度(mm)”必须大于零"}}},
  });
}

TEST_F(CrackWidthWindow, Examples) {
  // Limits on the cover apply to the calculation only: with 10 typed, the width is the preset's
  // 0.542 and the field still shows 10. A negative moment keeps its sign in the result, but zero
  // is refused.
  check("menu3", "Command1", {
    {"presets", {}, {{"Text1", "0.542"}}},
    {"plain bars", {pick("Combo8", "光面钢筋")}, {{"Text1", "0.719"}}},
    {"eccentric tension", {pick("Combo7", "偏心受拉")}, {{"Text1", "0.619"}}},
    {"axial tension", {pick("Combo7", "轴心受拉")}, {{"Text1", "0.696"}}},
    {"concrete", {pick("Combo1", "C30")}, {{"Text1", "0.51"}}},
    {"steel", {pick("Combo4", "HPB235")}, {{"Text1", "0.516"}}},
    {"everything changed",
     {{"Combo1", "C35"}, {"Combo2", "300"}, {"Combo3", "640"}, {"Combo4", "HPB235"}, {"Combo5", "18"},
      {"Combo6", "165"}, pick("Combo7", "偏心受拉"), pick("Combo8", "光面钢筋"), {"Combo9", "1780"},
      {"Combo10", "32"}},
     {{"Text1", "0.208"}}},
    {"cover raised", {{"Combo10", "10"}}, {{"Text1", "0.542"}, {"Combo10", "10"}}},
    {"cover cut", {{"Combo10", "70"}}, {{"Text1", "0.831"}, {"Combo10", "70"}}},
    {"ratio raised, psi cut", {{"Combo9", "200"}}, {{"Text1", "3.917"}}},
    {"psi raised", {{"Combo6", "20"}}, {{"Text1", "0.016"}}},
    {"negative moment", {{"Combo6", "-150"}}, {{"Text1", "-0.586"}}},
    {"no clamp hides a zero moment", {{"Combo6", "0"}},
     {{"Message", "结果未更新：“弯矩标准值(KN.M)”不能为零"}}},
  });
}

TEST_F(DeflectionWindow, Examples) {
  const auto shows = [](const char* f, const char* Bs, const char* B) {
    return Texts{{"Text1", f}, {"Text2", Bs}, {"Text3", B}};
  };
  // Loaded enough for ψ to lie between its limits, so that the moment moves the stiffness.
  const Steps other = {
    {"Combo1", "C35"}, {"Combo4", "HPB235"}, {"Combo2", "250"}, {"Combo3", "600"}, {"Combo10", "45"},
    {"Combo9", "1520"}, {"Combo5", "7200"}, {"Combo7", "14"}, {"Combo8", "9"}, {"Combo11", ".4"}};
  // With psi at its lower limit the stiffness is the same for the four supports, and deflections
  // follow the beam coefficients: 1/8 for the cantilever against 1/384 for the fixed beam makes
  // 0.0771 / 48 = 0.0016. In the loaded beam the simply supported and propped cases still agree,
  // as both peak at ql²/8, while the fixed one is stiffer.
  check("menu4", "Command1", {
    {"presets", {}, shows("0.008", "5.675328E+13", "3.243045E+13")},
    {"psi raised, cantilever", {{"Option1"}}, shows("0.0771", "5.675328E+13", "3.243045E+13")},
    {"psi raised, propped", {{"Option3"}}, shows("0.0033", "5.675328E+13", "3.243045E+13")},
    {"psi raised, fixed", {{"Option4"}}, shows("0.0016", "5.675328E+13", "3.243045E+13")},
    {"simply supported", other, shows("21.7262", "6.539002E+13", "3.704361E+13")},
    {"cantilever", then(other, {{"Option1"}, {"Combo5", "2400"}}),
     shows("1.7196", "9.791605E+13", "5.546968E+13")},
    {"propped", then(other, {{"Option3"}}), shows("9.0437", "6.539002E+13", "3.704361E+13")},
    {"fixed", then(other, {{"Option4"}}), shows("3.7679", "7.540999E+13", "4.271994E+13")},
    {"long span", {{"Combo5", "6000"}}, shows("19.312", "3.05833E+13", "1.747617E+13")},
    {"ratio raised", {{"Combo9", "300"}, {"Combo5", "5000"}},
     shows("24.2437", "1.174867E+13", "6.713526E+12")},
    {"psi cut", {{"Combo9", "300"}, {"Combo5", "5000"}, {"Option1"}},
     shows("255.5184", "1.070128E+13", "6.115019E+12")},
    {"loads that cancel", {{"Combo7", "-10"}},
     {{"Text2", "0"}, {"Message", "结果未更新：恒荷载与活荷载之和不能为零"}}},
  });
}

TEST_F(CarbonFibreWindow, RefreshesTheSheetArea) {
  // No button is given, so the steps alone must trigger the refresh. The area is plies times
  // thickness times width, 3 * 0.111 * 500 = 166.5, and it follows an edit of the thickness or a
  // pick, but not typed plies or width.
  check("menutjw", nullptr, {
    {"not at the start", {}, {{"Text9", "111"}}},
    {"on an edit of the thickness", {{"Text11", "0.111"}}, {{"Text9", "55.5"}}},
    {"on a pick", {pick("Combo6", "3")}, {{"Text9", "166.5"}}},
    {"not on typed plies or width", {{"Combo6", "3"}, {"Combo2", "400"}}, {{"Text9", "111"}}},
    {"with an unrounded width", {{"Combo2", "500.5"}, pick("Combo6", "1")}, {{"Text9", "55.5555"}}},
  });
}

TEST_F(CarbonFibreWindow, Flexure) {
  const Steps other = {
    {"Combo1", "C30"}, {"Combo2", "300"}, {"Combo3", "700"}, {"Text6", "60"}, {"Text2", "400"},
    {"Text20", "180"}, {"Text7", "3000"}, {"Text8", "230000"}, {"Combo6", "3"}, {"Text11", ".167"}};
  const Steps crushing = then(other, {{"Combo5", "HRB400"}, {"Text5", "2900"}, {"Text1", "2100"}});
  const Steps givenArea = {{"Check1"}, {"Text9", "120"}};
  // Text13 is the area in Text10 spread over one layer, 405 / (0.111 * 500) = 7.297, and is not
  // rounded up to whole plies. It goes negative with the area when there is more steel than
  // needed. Between 4100 and 4110 of steel the governing material changes and the result jumps
  // from 688.65 to 817.61. An over-reinforced beam still gets a sheet area, and the next good run
  // clears its warning.
  check("menutjw", "Command3", {
    {"presets", {},
     {{"Text21", "0.0012"}, {"Text13", "7.2972972972973"}, {"Text10", "405"}, {"Text12", "0.007"},
      {"Text4", ""}, {"Combo4", "1097.29050535625"}, {"Text3", "1084.1277486911"}}},
    {"given area", {{"Command3"}, {"Check1"}},
     {{"Text10", "405"}, {"Text12", "0.011"}, {"Combo4", "916.878990428554"}}},
    {"no initial moment", {{"Text20", "0"}},
     {{"Text21", "0"}, {"Text12", "0.008"}, {"Combo4", "1127.33759387311"}}},
    {"steel far from the face", {{"Text6", "90"}}, {{"Text21", "0.00157"}}},
    {"thick sheet", {{"Combo6", "7"}, {"Text11", "0.167"}},
     {{"Text13", "6.4356029206514"}, {"Text10", "537.372843874392"},
      {"Combo4", "1152.66196405281"}}},
    {"weak sheet", {{"Text7", "2000"}}, {{"Text10", "607.5"}}},
    {"the sheet reaches its limit", {{"Command3"}, {"Text5", "4000"}, {"Text1", "3000"}},
     {{"Combo4", "671.086466165414"}, {"Text12", "0.01"}}},
    {"everything changed", crushing,
     {{"Text21", "0.00061"}, {"Text13", "2.87425149700599"}, {"Text10", "144"}, {"Text12", "0.006"},
      {"Combo4", "539.540155881875"}, {"Text3", "541.127832167832"}}},
    {"the same with a given area", then(crushing, givenArea), {{"Combo4", "526.540985900744"}}},
    {"plain bars, with the sheet at its limit",
     then(then(other, {{"Combo5", "HPB235"}, {"Text5", "1900"}, {"Text1", "1400"}}), givenArea),
     {{"Text21", "0.00086"}, {"Text12", "0.009"}, {"Combo4", "315.027096774194"},
      {"Text3", "236.805104895105"}}},
    {"the sheet governs up to here", {{"Text1", "3000"}, {"Text5", "4100"}},
     {{"Combo4", "688.651127819549"}}},
    {"and the concrete from here", {{"Text1", "3000"}, {"Text5", "4110"}},
     {{"Combo4", "817.608181757155"}, {"Text12", "0.015"}}},
    {"no balance within the section", {{"Text1", "25000"}, {"Text2", "0"}, {"Check1"}},
     {{"Combo4", "1087.2357486911"}}},
    {"more steel than needed, after an over-reinforced beam",
     {{"Text5", "12000"}, {"Command3"}, {"Text5", "4000"}},
     {{"Text10", "-75"}, {"Text13", "-1.35135135135135"}, {"Text3", "662.607329842932"},
      {"Text4", ""}}},
    {"over-reinforced", {{"Command3"}, {"Text5", "12000"}},
     {{"Text4", "超筋"}, {"Text3", "0"}, {"Text10", "1125"}, {"Text13", "20.2702702702703"},
      {"Text12", "0.005"}}},
  });
}

TEST_F(CarbonFibreWindow, Shear) {
  const auto shows = [](const char* area, const char* plies) {
    return Texts{{"Text17", area}, {"Text16", "230.625"}, {"Text18", plies}};
  };
  // Text19 is read only once Check2 is set. Plies follow from the share of the surface that the
  // strips cover: 150 wide with 50 between cover 0.75, so 0.2103339 / (0.167 * 0.75) = 1.6793. A
  // strip width of 0 therefore costs the plies alone; the area and Text16 still come out.
  check("menutjw", "Command4", {
    {"presets", {{"Text19", "not read"}}, shows("0.2954307", "5.32307495941987")},
    {"load at the support", {{"Check2"}}, shows("0.4353715", "7.84453185828956")},
    {"load nearby", {{"Check2"}, {"Text19", "1500"}}, shows("0.3357964", "6.05038640735386")},
    {"load far off", {{"Check2"}, {"Text19", "9000"}}, shows("0.2954307", "5.32307495941987")},
    {"U strips", {pick("Combo8", "U形粘贴")}, {{"Text17", "0.3475655"}}},
    {"side strips", {pick("Combo8", "侧面粘贴")}, {{"Text17", "0.4220438"}}},
    {"everything changed",
     {{"Combo3", "700"}, {"Text6", "60"}, {"Combo7", "HPB235"}, {"Text14", "1300"}, {"Text15", "670"},
      {"Check2"}, {"Text19", "1400"}, {"Text7", "3000"}, {"Text8", "230000"},
      pick("Combo8", "U形粘贴"), {"Combo9", "150"}, {"Combo10", "50"}, {"Text11", ".167"}},
     {{"Text17", "0.2103339"}, {"Text16", "105.84"}, {"Text18", "1.67931232623711"}}},
    {"only the plies need strips", {{"Combo9", "0"}},
     {{"Text17", "0.2954307"}, {"Text16", "230.625"}, {"Text18", "0"},
      {"Message", "抗剪加固的碳纤维层数未更新：“碳纤维条带宽度(mm)”不能为零"}}},
  });
}

TEST_F(CarbonFibreWindow, AFailureStandsUntilItsCalculationSucceeds) {
  const Step flexure{"Command3"}, shear{"Command4"};
  const Step badSteel{"Text5", "9000x"}, badStirrups{"Text14", ""};
  const Texts flexureFailed{{"Combo4", "1097.29050535625"},
                            {"Message", "受弯计算结果未更新：“受拉钢筋面积(mm)”不是有效的数字"}};
  // The flexure, shear and sheet area calculations each keep their own failure, and the latest is
  // shown. Success clears only its own, so an earlier message can come back. Typing a width of 500
  // does not refresh the sheet area, which is why its message outlasts two successful runs of the
  // others.
  check("menutjw", nullptr, {
    {"past the shear", {flexure, badSteel, flexure, shear}, flexureFailed},
    {"past the sheet area", {flexure, badSteel, flexure, {"Text11", "0.2"}}, flexureFailed},
    {"the latest is shown", {badSteel, flexure, badStirrups, shear},
     {{"Message", "抗剪加固结果未更新：“计算箍筋(mm)”不能为空"}}},
    {"a repeated one is the latest", {flexure, badSteel, flexure, badStirrups, shear, flexure},
     flexureFailed},
    {"the earlier one comes back",
     {flexure, badSteel, flexure, badStirrups, shear, {"Text14", "1500"}, shear}, flexureFailed},
    {"the sheet area past the others",
     {{"Combo2", ""}, pick("Combo6", "2"), {"Combo2", "500"}, flexure, shear},
     {{"Message", "碳纤维面积未更新：“截面宽度(mm)”不能为空"}}},
    {"all mended",
     {badSteel, flexure, {"Combo9", "0"}, shear, {"Text5", "7200"}, {"Combo9", "100"}, flexure, shear},
     {{"Message", ""}}},
  });
}
// clang-format on

}  // namespace
}  // namespace ostrane
