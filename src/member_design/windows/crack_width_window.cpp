/*
 * Collects the section, steel, bar and moment data for a crack check and shows the width that
 * crackWidthOf returns. The constructor builds the fields and hands calculate() to the buttons,
 * and calculate() reads the fields afresh on each run. Values can also arrive through takeOver(),
 * which MainWindow calls with the result of a flexure calculation.
 */
#include "member_design/windows/crack_width_window.h"

#include "forms/lists.h"
#include "forms/twips.h"
#include "member_design/serviceability.h"
#include "member_design/windows/section_fields.h"

namespace ostrane {

CrackWidthWindow::CrackWidthWindow() : CalculatorWindow("Form3", "裂缝计算", twips(4680, 3984)) {
  Panel page = body(2);
  Panel inputs = page.frame("Frame1", "参数输入");
  grade_ = concreteGradeField(inputs);
  width_ = widthField(inputs);
  // heightField() ties the field to quantity::height. This further call names the effective depth,
  // because calculate() passes the number on as h0.
  effectiveDepth_ = heightField(inputs, "截面有效高度(mm):")->holds(quantity::effectiveDepth);
  steel_ = steelGradeField(inputs, "Combo4", {"Label4", "纵筋级别"});
  diameter_ = inputs.list("Combo5", {"Label5", "纵筋直径(mm):"}, "25", barDiametersTo32());
  moment_ = inputs.list("Combo6", {"Label6", "弯矩标准值(KN.M):"}, "150", roundLoads())
                ->holds(quantity::characteristicMoment);
  memberType_ =
      inputs.list("Combo7", {"Label7", "构件类型："}, "受弯、偏心受压", namesIn(memberTypes))
          ->holds(quantity::memberType);
  barSurface_ = inputs.list("Combo8", {"Label8", "钢筋类别："}, "带肋钢筋", namesIn(barSurfaces))
                    ->holds(quantity::barSurface);
  steelArea_ = inputs.list("Combo9", {"Label9", "受拉钢筋面积(mm):"}, "900", steelAreas())
                   ->holds(quantity::tensionSteel)
                   ->fits(Room::doubleResult);
  cover_ = inputs.list("Combo10",
                       {"Label11", "受拉钢筋外边缘至受垃区底边的距离(mm):", Label::leftInTwoLines},
                       "20", barDiametersTo32());

  Panel right = page.group();
  crackWidth_ = right.frame("Frame2", "裂缝宽度")
                    .result("Text1", {"Label10", "mm", Label::right}, Room::singleResult);
  addButtons(right.stretch(), [this] { calculate(); });
}

// Overwrites whatever the user had entered in these five fields. Steel grade, bar diameter, member
// type, bar surface and cover keep their values, and crackWidth_ is not touched, so an earlier
// result stays on display until the next calculate().
void CrackWidthWindow::takeOver(const HandOver& beam) {
  moment_->show(beam.Mk);
  steelArea_->show(beam.As);
  grade_->show(beam.grade);
  width_->show(beam.b);
  effectiveDepth_->show(beam.h0);
}

void CrackWidthWindow::calculate() {
  // The braces are evaluated before show() runs, so an exception from a field or from crackWidthOf
  // leaves the previous width standing.
  crackWidth_->show(crackWidthOf({
      .grade = grade_->choice(),
      .b = width_->single(),
      .h0 = effectiveDepth_->single(),
      .steel = steel_->choice(),
      .d = diameter_->single(),
      .Mk = moment_->single(),
      .memberType = memberType_->choice(),
      .barSurface = barSurface_->choice(),
      .As = steelArea_->single(),
      .c = cover_->single(),
  }));
}

}  // namespace ostrane
