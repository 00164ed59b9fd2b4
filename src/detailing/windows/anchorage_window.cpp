/*
 * Builds the form for the anchorage length and runs the calculation from its buttons. The
 * constructor creates the inputs and results and keeps pointers to them; calculate later reads the
 * inputs into one AnchoredBar, hands it to anchorageLength and shows both numbers. The lists of
 * names are filled from the same tables that the calculation searches, so a choice added to a
 * table also appears here.
 */
#include "detailing/windows/anchorage_window.h"

#include <QAbstractButton>

#include "detailing/anchorage.h"
#include "detailing/windows/steel_field.h"
#include "forms/lists.h"
#include "forms/twips.h"

namespace ostrane {

AnchorageWindow::AnchorageWindow()
    : CalculatorWindow("anchorlength", "锚固长度计算", twips(7200, 3192)) {
  Panel page = body();
  Panel top = page.group(2);
  addInputs(top.frame("Frame1", "参数输入", 2));
  seismicGrade_ = top.frame("Frame2", "抗震等级")
                      .list("Combo5", {}, "三级", namesIn(anchorageSeismicFactors))
                      ->holds(quantity::seismicGrade);

  Panel bottom = page.group(2);
  // The lambda captures this, not the fields, so it can be handed over before coefficient_ and
  // length_ are set below. It must not run until they are.
  addButtons(bottom.group(2), [this] { calculate(); });
  Panel results = bottom.group();
  coefficient_ = results.result("Text1", {"Label6", "锚固长度系数"}, Room::doubleResult);
  length_ = results.result("Text2", {"Label5", "锚固长度"}, Room::doubleResult);
}

void AnchorageWindow::addInputs(Panel inputs) {
  steel_ = ribbedFirstSteelField(inputs, "Label1");
  grade_ = inputs.list("Combo2", {"Label2", "混凝土强度等级"}, "C30", namesIn(concreteGrades))
               ->holds(quantity::concreteGrade);
  barType_ = inputs.list("Combo3", {"Label3", "钢筋类型"}, "光面钢筋", namesIn(barTypes))
                 ->holds(quantity::barType);
  diameter_ =
      inputs.list("Combo4", {"Label4", "钢筋直径"}, "25",
                  QStringList{"6", "6.5"} << between(barDiametersTo40(), "8", "40") << "50");

  Panel conditions = inputs.span(1, 2).group(2);
  epoxyCoated_ = conditions.check("Check1", "环氧树脂涂层钢筋");
  slipFormed_ = conditions.check("Check2", "滑模施工");
  // The default of 1 takes the steel as fully used; 0.8 would shorten the anchorage by a fifth.
  steelRatio_ =
      inputs.text("Text3", {"Label7", "计算配筋与实际配筋的比值", Label::leftInTwoLines}, "1");
  thickCover_ = conditions.check("Check3", "保护层厚度>3d");
  mechanical_ = conditions.check("Check4", "机械锚固");
}

// Both results are shown after anchorageLength has returned, so a refused input changes neither of
// them.
void AnchorageWindow::calculate() {
  const Anchorage anchorage = anchorageLength({
      .steel = steel_->choice(),
      .grade = grade_->choice(),
      .barType = barType_->choice(),
      .seismicGrade = seismicGrade_->choice(),
      .corrections = {.epoxyCoated = epoxyCoated_->isChecked(),
                      .slipFormed = slipFormed_->isChecked(),
                      .thickCover = thickCover_->isChecked(),
                      .mechanical = mechanical_->isChecked()},
      .d = diameter_->number(),
      .r = steelRatio_->number(),
  });
  coefficient_->show(anchorage.coefficient);
  length_->show(anchorage.length);
}

}  // namespace ostrane
