/*
 * Lays out the inputs for the anchor bars of a plate and shows the steel area worked out from
 * them. The constructor fills two columns of a frame and a foot with the result and the buttons,
 * and keeps pointers to the fields. A click runs calculate() through CalculatorWindow, which turns
 * a CalculationError thrown on the way into a message.
 */
#include "detailing/windows/embedded_plate_window.h"

#include <QAbstractButton>

#include "detailing/embedded_plate.h"
#include "forms/lists.h"
#include "forms/twips.h"

namespace ostrane {

EmbeddedPlateWindow::EmbeddedPlateWindow()
    : CalculatorWindow("Form6", "预埋件计算", twips(6648, 3768)) {
  Panel page = body();
  Panel inputs = page.frame("Frame1", "参数输入", 2);
  addPlate(inputs.column(0));
  addLoads(inputs.column(1));

  Panel foot = page.group(2);
  area_ = foot.frame("Frame2", "锚筋面积").result("Text1", {}, Room::singleResult);
  addButtons(foot.group(2).stretch(), [this] { calculate(); });
}

void EmbeddedPlateWindow::addPlate(Panel plate) {
  Panel loadCase = plate.group();
  // Option1 alone is kept: the two buttons exclude each other, so choosing Option2 makes tension_
  // read false.
  tension_ = loadCase.option("Option1", "剪力、法向拉力、弯矩共同作用");
  loadCase.option("Option2", "剪力、法向压力、弯矩共同作用");
  grade_ = plate.list("Combo1", {"Label1", "混凝土强度等级:"}, "C20", namesIn(concreteGrades))
               ->holds(quantity::concreteGrade);
  steel_ = plate.list("Combo4", {"Label4", "锚筋级别"}, "HRB335", namesIn(steelGrades))
               ->holds(quantity::steelGrade);
  diameter_ = plate.list("Combo7", {"Label7", "锚筋直径(mm)"}, "25", barDiametersTo40())
                  ->holds(quantity::barDiameter);
  // Without holds(), the quantity stays the object name, so a failed read still leads back to
  // Combo9.
  thickness_ = plate.list("Combo9", {"Label9", "锚板厚度(mm)"}, "25", barDiametersTo40());
}

void EmbeddedPlateWindow::addLoads(Panel loads) {
  const Label z{"Label2", "沿剪力作用方向最外层锚筋中心线间距Z(mm):", Label::leftInTwoLines};
  leverArm_ = loads.list("Combo2", z, "150", roundLoads())->holds(quantity::leverArm);
  shear_ = loads.list("Combo6", {"Label6", "剪力(KN):"}, "150", roundLoads());
  normalForce_ = loads.list("Combo3", {"Label3", "法向拉（压）力(KN):"}, "150", roundLoads());
  moment_ = loads.list("Combo5", {"Label5", "弯矩(KN.m):"}, "150", roundLoads());
  layers_ = loads.list("Combo8", {"Label8", "锚筋层数"}, "两层", namesIn(anchorLayers))
                ->holds(quantity::anchorLayers);
}

void EmbeddedPlateWindow::calculate() {
  // The braces evaluate in the order written, so of several unreadable inputs the first one here
  // is reported, and the old area stays on show.
  area_->show(embeddedPlateAnchorArea({
      .tension = tension_->isChecked(),
      .d = diameter_->single(),
      .t = thickness_->single(),
      .V = shear_->single(),
      .N = normalForce_->single(),
      .M = moment_->single(),
      .layers = layers_->choice(),
      .z = leverArm_->single(),
      .grade = grade_->choice(),
      .steel = steel_->choice(),
  }));
}

}  // namespace ostrane
