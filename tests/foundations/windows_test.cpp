/*
 * Runs the rock pile and raft windows through tables of examples. An example names its steps and
 * the texts expected once Command1 has been pressed; fields it leaves out of the steps keep their
 * presets.
 */
#include "support/desk.h"

namespace ostrane {
namespace {

using RockPileWindow = Desk;
using RaftWindow = Desk;

// clang-format off
TEST_F(RockPileWindow, Capacity) {
  // The window starts out looking for a diameter; this option turns it round to find the capacity.
  const Step mode{"Option2"};
  // A diameter of 900.5 gives the preset's result, so the half is dropped before the calculation.
  // The negative socket follows a successful run to show that a failure resets the old result to
  // 0.
  check("menu9", "Command1", {
    {"presets", {mode}, {{"Text3", "546.709940228454"}}},
    {"second grade", {mode, pick("Combo2", "二级")}, {{"Text3", "754.2743921118"}}},
    {"third grade", {mode, pick("Combo2", "三级")}, {{"Text3", "962.662512455"}}},
    {"straight part", {mode, {"Text4", "0.5"}}, {{"Text3", "800.409940228455"}}},
    {"everything changed",
     {mode, {"Text2", "6.5"}, {"Combo1", "1200"}, {"Text1", "4100"}, {"Text4", "0.4"},
      {"Combo2", "二级"}},
     {{"Text3", "6275.02098553551"}}},
    {"end bearing alone", {mode, {"Text1", "0"}}, {{"Text3", "307.097816633182"}}},
    {"half a millimetre", {mode, {"Combo1", "900.5"}}, {{"Text3", "546.709940228454"}}},
    {"negative socket", {mode, {"Command1"}, {"Text1", "-1"}}, {{"Text3", "0"}}},
    {"of a diameter just found", {{"Text3", "3000"}, {"Command1"}, mode},
     {{"Text3", "2703.32369332343"}}},
    {"the force is locked", {mode, {"Text3", "1"}, {"Text2", ""}},
     {{"Text3", "0"}, {"Message", "结果未更新：“单轴抗压强度(MPa)”不能为空"}}},
  });
}

TEST_F(RockPileWindow, Diameter) {
  const Step force{"Text3", "3000"};
  // Text4 may hold words here, because this mode does not read it. In the last example the typed 1
  // never reaches the locked diameter, which still shows 900 after the failure.
  check("menu9", "Command1", {
    {"presets", {force, {"Text4", "not read"}}, {{"Combo1", "2526.11972395572"}}},
    {"deeper", {force, {"Combo3", "2"}, {"Combo2", "二级"}}, {{"Combo1", "1826.0570946789"}}},
    {"everything changed", {{"Text3", "7400"}, {"Text2", "6.5"}, {"Combo3", "3"}, {"Combo2", "三级"}},
     {{"Combo1", "1319.142594893"}}},
    {"no socket", {force, {"Combo3", "0"}}, {{"Combo1", "2812.96787505654"}}},
    {"beyond the table", {force, {"Combo3", "6"}}, {{"Combo1", "1763.62488815182"}}},
    {"tension, with the diameter locked", {{"Text3", "-1"}, {"Combo1", "1"}},
     {{"Combo1", "900"}, {"Message", "结果未更新：“单桩承载力(KN)”不能为负数"}}},
  });
}

TEST_F(RaftWindow, Examples) {
  const auto shows = [](const char* total, const char* R, const char* W, const char* Fl,
                        const char* V) {
    return Texts{{"Text1", total}, {"Text2", R}, {"Text3", W}, {"Text4", Fl}, {"Text5", V}};
  };
  // Thin to very thick change nothing but the slab thickness, while the next example changes six
  // inputs together. A thickness of 20 is refused for not exceeding AS, and the results go to 0.
  check("menu12", "Command1", {
    {"presets", {}, shows("241514", "223120", "2324.168", "20718.3", "26062")},
    {"thin", {{"Combo1", "400"}}, shows("215511", "206869", "1077.444", "9719.002", "14634")},
    {"thick", {{"Combo1", "1200"}}, shows("267658", "239985", "3749.772", "31422.54", "36870")},
    {"very thick", {{"Combo1", "2400"}}, shows("350412", "294268", "9195.864", "65340.25", "69100")},
    {"everything changed",
     {{"Combo2", "6000"}, {"Combo3", "8000"}, {"Combo1", "1500"}, {"Combo4", "C30"},
      {"Combo5", "70"}, {"Combo6", "500"}},
     shows("68766", "35032", "2627.434", "36361.76", "41744")},
    {"no depth", {{"Combo1", "20"}},
     {{"Text2", "0"}, {"Text3", "0"}, {"Message", "结果未更新：“筏板板厚H(mm)”必须大于 AS"}}},
  });
}
// clang-format on

}  // namespace
}  // namespace ostrane
