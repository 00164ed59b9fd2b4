/*
 * Shows the steel area of one diagonal brace and renews it whenever the shear, the angle or the
 * steel changes. Each of these signals leads to gann, which reads all three inputs afresh.
 */
#include "detailing/windows/coupling_beam_window.h"

#include "detailing/coupling_beam.h"
#include "detailing/windows/steel_field.h"
#include "forms/twips.h"

namespace ostrane {

CouplingBeamWindow::CouplingBeamWindow()
    : CalculatorWindow("jiaoca", "连梁交叉暗撑计算", twips(3480, 1788)) {
  Panel page = body();
  Panel top = page.group(2);
  shear_ = top.text("Text1", {"Label1", "剪力(KN)"}, "0");
  steel_ = ribbedFirstSteelField(top, "Label2");
  angle_ =
      page.text("Text2", {"Label3", "暗撑与水平线夹角(度)"}, "45")->holds(quantity::braceAngle);
  area_ = page.result("Text3", {"Label4", "配筋(mm)"}, Room::singleResult);

  // Connected after area_ is set, since gann writes to it.
  connect(shear_, &Field::changed, this, &CouplingBeamWindow::gann);
  connect(angle_, &Field::changed, this, &CouplingBeamWindow::gann);
  connect(steel_, &Field::picked, this, &CouplingBeamWindow::gann);
}

void CouplingBeamWindow::gann() {
  // An angle of 0 throws inside this callback, before area_ is touched.
  recalculate([this] {
    area_->show(diagonalBraceArea(
        {.steel = steel_->choice(), .shear = shear_->single(), .angle = angle_->single()}));
    return Outcome::done;
  });
}

}  // namespace ostrane
