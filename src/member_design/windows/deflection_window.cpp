/*
 * Gathers materials, geometry, support and line loads of a beam, and shows its deflection with the
 * short-term and long-term stiffness. The constructor lays out two columns and leaves each frame
 * to one add method, which also stores the field pointers. These must all be set before
 * calculate() runs, since it reads every input and writes every result through them. The support
 * condition is the exception: it travels as the id of the checked button in supports_.
 */
#include "member_design/windows/deflection_window.h"

#include <QAbstractButton>

#include "forms/lists.h"
#include "forms/twips.h"
#include "member_design/serviceability.h"
#include "member_design/windows/section_fields.h"

namespace ostrane {

DeflectionWindow::DeflectionWindow() : CalculatorWindow("Form4", "挠度计算", twips(6120, 4320)) {
  Panel page = body(2);
  Panel left = page.group();
  addMaterials(left.frame("Frame1", "材料参数"));
  addButtons(left.group(2), [this] { calculate(); });
  addGeometry(left.frame("Frame4", "几何参数"));

  Panel right = page.group();
  addSupports(right.frame("Frame3", "支承条件", 2));
  addLoads(right.frame("Frame5", "荷载参数"));
  addResults(right.frame("Frame2", "计算结果"));
}

void DeflectionWindow::addMaterials(Panel materials) {
  grade_ = concreteGradeField(materials);
  steel_ = steelGradeField(materials, "Combo4", {"Label4", "纵筋级别"});
  steelArea_ = materials.list("Combo9", {"Label9", "受拉钢筋面积(mm):"}, "900", steelAreas())
                   ->holds(quantity::tensionSteel);
  steelDepth_ = materials.list(
      "Combo10", {"Label11", "受拉钢筋合力作用线至受拉区底边的距离(mm):", Label::leftInTwoLines},
      "35", barDiametersTo32());
}

void DeflectionWindow::addGeometry(Panel geometry) {
  width_ = widthField(geometry);
  height_ = heightField(geometry, "截面有效高度(mm):");  // the overall height, despite its label
  // The span 10000 is appended by hand after the regular steps, which end at 5000.
  span_ =
      geometry.list("Combo5", {"Label5", "梁跨度(mm):"}, "1000", steps(500, 5000, 500) << "10000")
          ->holds(quantity::span);
}

void DeflectionWindow::addSupports(Panel supports) {
  // Ties one button to one condition. Since the id carries the condition, the buttons can be added
  // in whatever order suits the screen.
  const auto add = [&](const char* name, const char* text, SupportCondition condition) {
    QAbstractButton* button = supports.option(name, text);
    // Exactly one condition must start out checked: checkedId() returns -1 when no button is, and
    // calculate() would cast that to a SupportCondition.
    button->setChecked(condition == SupportCondition::simplySupported);
    // The explicit id is essential. Without it QButtonGroup hands out negative ids of its own,
    // starting at -2, and the cast back in calculate() would not yield the condition.
    supports_.addButton(button, static_cast<int>(condition));
  };
  add("Option1", "悬臂", SupportCondition::cantilever);
  add("Option3", "简--固", SupportCondition::proppedCantilever);
  add("Option2", "简--简", SupportCondition::simplySupported);
  add("Option4", "固--固", SupportCondition::fixedEnds);
}

void DeflectionWindow::addLoads(Panel loads) {
  // Dead and live load offer the same choices, so a change here affects both lists.
  const QStringList lineLoads = steps(5, 50, 5) << "100";
  deadLoad_ = loads.list("Combo7", {"Label7", "恒荷载标准值(KN/M):"}, "10", lineLoads);
  liveLoad_ = loads.list("Combo8", {"Label8", "活荷载标准值(KN/M):"}, "10", lineLoads);
  quasiPermanentFactor_ = loads.list("Combo11", {"Label12", "准永久值系数"}, ".5",
                                     {".1", ".2", ".3", ".4", ".5", ".6", ".7", ".8", ".9"});
}

void DeflectionWindow::addResults(Panel results) {
  constexpr Room room = Room::singleResult;
  shortTermStiffness_ = results.result("Text2", {"Label13", "短期刚度       mm"}, room);
  longTermStiffness_ = results.result("Text3", {"Label14", "长期刚度       mm"}, room);
  deflection_ = results.result("Text1", {"Label10", "挠度       mm"}, room);
}

void DeflectionWindow::calculate() {
  // The height goes in as the overall h, with the distance of the steel from the tension edge
  // passed separately as .as; no effective depth is formed here.
  const Deflection result = beamDeflection({
      .grade = grade_->choice(),
      .steel = steel_->choice(),
      .b = width_->single(),
      .h = height_->single(),
      .as = steelDepth_->single(),
      .As = steelArea_->single(),
      .L = span_->single(),
      .gk = deadLoad_->single(),
      .qk = liveLoad_->single(),
      .psiQ = quasiPermanentFactor_->single(),
      .support = static_cast<SupportCondition>(supports_.checkedId()),
  });
  // The three results come from a single call, so they belong to the same inputs. If reading or
  // calculating throws, none of them is replaced.
  deflection_->show(result.f);
  shortTermStiffness_->show(result.Bs);
  longTermStiffness_->show(result.B);
}

}  // namespace ostrane
