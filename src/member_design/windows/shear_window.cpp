/*
 * Designs stirrups for a given shear force and shows either their area or a phrase saying why
 * there is none. The constructor creates the inputs and hands calculate() to the buttons;
 * calculate() passes the inputs to stirrupDesign and turns its status into the text of area_.
 */
#include "member_design/windows/shear_window.h"

#include "forms/lists.h"
#include "forms/twips.h"
#include "member_design/shear.h"
#include "member_design/windows/section_fields.h"

namespace ostrane {

ShearWindow::ShearWindow() : CalculatorWindow("Form2", "斜截面坑剪计算", twips(4680, 2628)) {
  Panel page = body(2);
  Panel inputs = page.frame("Frame1", "参数输入");
  grade_ = concreteGradeField(inputs);
  width_ = widthField(inputs);
  // The window asks for no steel depth, so the whole height serves as h0.
  height_ = heightField(inputs, "截面高度(mm):")->holds(quantity::effectiveDepth);
  steel_ = steelGradeField(inputs, "Combo4", {"Label4", "箍筋级别"});
  spacing_ = inputs.list("Combo5", {"Label5", "箍筋间距(m):"}, "200",
                         QStringList{"80"} << steps(100, 300, 50));
  shear_ = inputs.list("Combo6", {"Label6", "设计剪力(KN):"}, "150", roundLoads());

  Panel right = page.group();
  area_ = right.frame("Frame2", "配箍量")
              .result("Text1", {"Label7", "mm.mm", Label::right}, Room::doubleResult);
  addButtons(right.stretch(), [this] { calculate(); });
}

void ShearWindow::calculate() {
  const auto b = width_->whole();
  const auto h = height_->whole();
  const auto s = spacing_->whole();
  const double V = shear_->number();

  // Asv and status are outputs that stirrupDesign fills in; the values here are only starting
  // points.
  double Asv = 0;
  ShearStatus status{};
  stirrupDesign(grade_->choice(), steelKindOf(steel_->choice()), b, h, 0, V, Asv, s, status);

  // Asv is shown only when stirrups were computed. For a section that is too small, or one needing
  // detailing stirrups only, a phrase takes the place of the number.
  switch (status) {
    case ShearStatus::stirrupsComputed:
      return area_->show(Asv);
    case ShearStatus::sectionTooSmall:
      return area_->show("截面过小");
    case ShearStatus::detailingOnly:
      return area_->show("构造配箍");
  }
}

}  // namespace ostrane
