/*
 * Lays out the inputs for a column and its ties, and shows the required tie ratio beside the
 * provided one. The constructor fills one page through addRequirement and addTies, which store the
 * fields that calculate reads. A button then sends all inputs to columnTieRatios in a single call.
 */
#include "detailing/windows/column_tie_window.h"

#include "detailing/column_ties.h"
#include "forms/lists.h"
#include "forms/twips.h"

namespace ostrane {

ColumnTieWindow::ColumnTieWindow() : CalculatorWindow("zhupg", "柱配箍", twips(4680, 3288)) {
  Panel page = body(2);
  addRequirement(page);
  addTies(page);
  requiredRatio_ = page.result("Text1", {"Label13", "构造体积配箍率"}, Room::input);
  // providedRatio_ is set only on the next statement, which works because the lambda reads the
  // members when it runs.
  addButtons(page.group(2), [this] { calculate(); });
  providedRatio_ = page.result("Text2", {"Label14", "实际配箍率"}, Room::input);
}

void ColumnTieWindow::addRequirement(Panel& page) {
  axialRatio_ = page.list("Combo1", {"Label1", "柱轴压比"}, "<=0.70", namesIn(axialRatioRows))
                    ->holds(quantity::axialRatio);
  // This table has three grades, so "四级", which the anchorage window offers, cannot be picked
  // here.
  seismicGrade_ = page.list("Combo4", {"Label4", "抗震等级"}, "一级", namesIn(tieSeismicGrades))
                      ->holds(quantity::seismicGrade);
  // Grades below C35 all give the same required ratio, because columnTieRatios raises their fc to
  // that of C35.
  grade_ = page.list("Combo2", {"Label2", "混凝土强度等级"}, "C20",
                     between(namesIn(concreteGrades), "C20", "C60"))
               ->holds(quantity::concreteGrade);
  tieStrength_ = page.list("Combo3", {"Label3", "钢筋强度等级"}, "300", {"210", "300", "360"})
                     ->holds(quantity::tieStrength);
  tieForm_ = page.span(2)
                 .list("Combo5", {"Label5", "箍筋形式"}, "普通箍.复合箍", namesIn(tieForms))
                 ->holds(quantity::tieForm);
}

void ColumnTieWindow::addTies(Panel& page) {
  const QStringList sides = steps(300, 800, 50) << steps(900, 1300, 100);
  Panel section = page.span(1, 2).group({"Label6", "柱截面"});
  length_ = section.list("Combo6", {"Label10", "长"}, "500", sides)->holds(quantity::columnLength);

  Panel legs = page.group({"Label9", "箍筋肢数"}, 2);
  // These legs become n1 and run along the width B; the second number becomes n2 and runs along
  // the length H.
  firstLegs_ = legs.list("Combo9", {}, "3", steps(2, 10));
  secondLegs_ = legs.list("Combo11", {"Label12", "x"}, "3", steps(2, 10));

  width_ = section.list("Combo10", {"Label11", "宽"}, "500", sides)->holds(quantity::columnWidth);
  diameter_ = page.skip()
                  .list("Combo7", {"Label7", "箍筋直径"}, "8", steps(8, 12, 2))
                  ->holds(quantity::barDiameter);
  spacing_ = page.list("Combo8", {"Label8", "箍筋间距"}, "100",
                       {"80", "100", "120", "140", "150", "180", "200", "250"})
                 ->holds(quantity::tieSpacing);
}

// The defaults give a provided ratio of 0.76 %. One call yields both ratios, so a combination
// without a λv, such as "一级" with "<=1.00", leaves both result fields as they were, even though
// the provided ratio does not depend on the table.
void ColumnTieWindow::calculate() {
  const TieRatios ratios = columnTieRatios({
      .seismicGrade = seismicGrade_->choice(),
      .tieForm = tieForm_->choice(),
      .ratioRow = axialRatio_->choice(),
      .fyv = tieStrength_->number(),
      .grade = grade_->choice(),
      .H = length_->single(),
      .B = width_->single(),
      .n1 = firstLegs_->shortWhole(),
      .n2 = secondLegs_->shortWhole(),
      .s = spacing_->single(),
      .d = diameter_->shortWhole(),
  });
  requiredRatio_->show(ratios.required);
  providedRatio_->show(ratios.provided);
}

}  // namespace ostrane
