/*
 * Runs one flexure solver in two directions: from a moment to the tension steel, or from given
 * steel to the moment capacity. Three buttons, flanged_, design_ and doublyReinforced_, hold the
 * mode; they decide which fields are visible and go to solveFlexure as flags. Each calculation
 * ends by emitting calculated(), through which MainWindow fills in the crack width window.
 */
#include "member_design/windows/flexure_window.h"

#include <QAbstractButton>

#include "forms/twips.h"
#include "member_design/flexure.h"
#include "member_design/windows/section_fields.h"

namespace ostrane {

FlexureWindow::FlexureWindow() : CalculatorWindow("Form1", "正载面抗弯计算", twips(6768, 3768)) {
  Panel page = body(2);
  addInputs(page.frame("Frame1", "几何参数"));

  Panel right = page.group();
  Panel results = right.frame("Frame2", "计算结果");
  requiredSteel_ = results.result("Text1", {"Label5", "受拉区钢筋(mm):"}, Room::doubleResult);
  // Shares its place with requiredSteel_. That works because showFieldsOfMode() shows exactly one
  // of the two, and it treats moment_ and givenSteel_ in the same way.
  capacity_ = results.inSamePlace().result("Text3", {"Label11", "承载力KN.M:"}, Room::doubleResult);
  verdict_ = results.text("Text4", {"Label13", "超筋信息:"}, " ");

  Panel choices = right.group(2);
  Panel shape = choices.frame("Frame3", "截面类形");
  shape.option("Option1", "矩形截面")->setChecked(true);
  // Only one button of the pair is kept: the rectangular section is simply flanged_ not being
  // checked. The same goes for design_ and the checking mode.
  flanged_ = shape.option("Option2", "T、I形截面");
  Panel mode = choices.frame("Frame4", "");
  design_ = mode.option("Option4", "配筋计算");
  design_->setChecked(true);
  mode.option("Option3", "截面验算");
  doublyReinforced_ = mode.check("Check1", "双筋截面");

  Panel buttons = right.stretch().group(2);
  buttons.add(calculateButton("Command3", [this] { calculate(); }));
  buttons.add(exitButton("Command2"));
  right.note({"Label7", "混凝土结构设计规范GB50010-2002"});

  for (const QAbstractButton* button : {flanged_, design_, doublyReinforced_}) {
    // The toggled signal fires on checking and on unchecking alike, so watching one button of a
    // pair covers both.
    connect(button, &QAbstractButton::toggled, this, &FlexureWindow::showFieldsOfMode);
  }
  // The presets were checked before the connections existed, so no signal has set the visibility
  // yet.
  showFieldsOfMode();
}

void FlexureWindow::addInputs(Panel inputs) {
  grade_ = concreteGradeField(inputs);
  width_ = widthField(inputs);
  height_ = heightField(inputs, "截面高度(mm):");
  steelDepth_ = inputs.text("Text6", {"Label14", "纵筋合力作用点至梁距离:"}, "35");
  moment_ = inputs.list("Combo4", {"Label4", "弯矩(KNxm):"}, "200", designMoments());
  givenSteel_ = inputs.inSamePlace().text("Text5", {"Label12", "受拉钢筋面积(mm):"}, "0");
  steel_ = steelGradeField(inputs, "Combo5", {"Label6", "纵筋级别"});
  compressionSteel_ = inputs.text("Text2", {"Label10", "受压区钢筋(mm):"}, "0");
  flangeWidth_ = inputs.list("Combo7", {"Label8", "TI形截面宽度(mm):"}, "200", sectionWidths())
                     ->holds(quantity::flangeWidth);
  flangeThickness_ = inputs.list("Combo6", {"Label9", "TI形截面高(mm):"}, "200", sectionHeights());
}

// Derives the visibility from the buttons alone, so it can run at any time. With the presets,
// moment_ and requiredSteel_ show, while the given steel, capacity, compression steel and flange
// fields are hidden.
void FlexureWindow::showFieldsOfMode() {
  const bool design = design_->isChecked();
  moment_->setVisible(design);
  requiredSteel_->setVisible(design);
  givenSteel_->setVisible(!design);
  capacity_->setVisible(!design);
  compressionSteel_->setVisible(doublyReinforced_->isChecked());
  flangeWidth_->setVisible(flanged_->isChecked());
  flangeThickness_->setVisible(flanged_->isChecked());
}

void FlexureWindow::calculate() {
  // Both M and As are passed in either mode, and so are the flange sizes and compression steel
  // when their fields are hidden. The three flags tell the solver which mode applies.
  const FlexureSolution solution = solveFlexure({
      .design = design_->isChecked(),
      .flanged = flanged_->isChecked(),
      .doublyReinforced = doublyReinforced_->isChecked(),
      .steel = steel_->choice(),
      .M = moment_->number(),
      .grade = grade_->choice(),
      .b = width_->whole(),
      .h = height_->whole(),
      .bf = flangeWidth_->whole(),
      .hf = flangeThickness_->whole(),
      .As = givenSteel_->number(),
      .AsPrime = compressionSteel_->number(),
      .as = steelDepth_->whole(),
  });
  // Without an answer the section is over-reinforced: the verdict says so and the result field of
  // the current mode shows 0.
  verdict_->show(solution.answer ? "" : "超筋");
  (design_->isChecked() ? requiredSteel_ : capacity_)->show(solution.answer.value_or(0));
  // Comes last, so an exception above means no signal, and the crack width window keeps its
  // values.
  emit calculated(solution.handOver);
}

}  // namespace ostrane
