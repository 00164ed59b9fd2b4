/*
 * Lays out a form with inputs and results on the left and a drawing with the buttons on the right,
 * and runs one check of the raft. Nothing is computed while the user edits: calculate reads the
 * six inputs together, passes them on as one set and spreads the outcome over the five result
 * fields.
 */
#include "foundations/windows/raft_window.h"

#include "forms/lists.h"
#include "forms/twips.h"
#include "foundations/raft.h"
#include "foundations/windows/raft_diagram.h"

namespace ostrane {

RaftWindow::RaftWindow() : CalculatorWindow("Form5", "筏板计算", twips(6756, 5640)) {
  Panel page = body(2);
  Panel left = page.group();
  addInputs(left.frame("Frame1", "参数输入"));
  addResults(left.frame("Frame2", "计算结果"));

  Panel right = page.group();
  auto* diagram = new RaftDiagram(this);
  diagram->setObjectName("Picture1");
  right.add(diagram);
  addButtons(right.stretch().group(2), [this] { calculate(); });
}

void RaftWindow::addInputs(Panel inputs) {
  // The regular steps end at 22000 and 24000 follows directly. The same list serves both sides of
  // the tube and the pressure.
  const QStringList sides = steps(4000, 22000, 1000) << "24000";
  thickness_ =
      inputs.list("Combo1", {"Label1", "筏板板厚H(mm):"}, "800", steps(400, 2200, 100) << "2400")
          ->holds(quantity::raftThickness);
  firstSide_ = inputs.list("Combo2", {"Label2", "筒体边长L1(mm):"}, "10000", sides);
  secondSide_ = inputs.list("Combo3", {"Label3", "筒体边长L2(mm):"}, "10000", sides);
  grade_ = inputs.list("Combo4", {"Label4", "混凝土强度等级:"}, "C20", namesIn(concreteGrades))
               ->holds(quantity::concreteGrade);
  // The choices go in fives up to 45 and then jump to 70, 80 and 90.
  steelDepth_ =
      inputs.list("Combo5", {"Label5", "AS(mm):"}, "20", steps(15, 45, 5) << steps(70, 90, 10));
  pressure_ = inputs.list("Combo6",
                          {"Label7", "地基承载力设计值或基底平均应力(kPa):", Label::leftInTwoLines},
                          "1920", sides);
}

void RaftWindow::addResults(Panel results) {
  // The inputs are read in single precision, and the result fields are given room for such
  // numbers.
  constexpr Room room = Room::singleResult;
  totalLoad_ = results.result("Text1", {"Label6", "总的上部荷载(KN):"}, room);
  reaction_ = results.result(
      "Text2", {"Label8", "筒体冲切破坏锥体内的地基反力设计值", Label::leftInTwoLines}, room);
  weight_ = results.result("Text3", {"Label9", "筏板自重(KN):"}, room);
  allowedPunching_ = results.result("Text4", {"Label10", "允许Fl(KN):"}, room);
  allowedShear_ = results.result("Text5", {"Label11", "允许剪力设计值(KN):"}, room);
}

void RaftWindow::calculate() {
  // The results are shown only after the check has returned, so a failure in it leaves the former
  // five together on the form.
  const RaftCheck check = raftCoreTubeCheck({
      .grade = grade_->choice(),
      .p = pressure_->single(),
      .H = thickness_->single(),
      .L1 = firstSide_->single(),
      .L2 = secondSide_->single(),
      .as = steelDepth_->single(),
  });
  weight_->show(check.weight);
  reaction_->show(check.reaction);
  allowedPunching_->show(check.allowedPunching);
  totalLoad_->show(check.totalLoad);
  allowedShear_->show(check.allowedShear);
}

}  // namespace ostrane
