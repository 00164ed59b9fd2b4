/*
 * Serves two opposite calculations with one set of fields: the diameter from the force, or the
 * force from the diameter. The option findDiameter_ decides both which fields can be edited and
 * which calculation the button runs. A result is written into the very field that is an input of
 * the other mode, so after switching over the user can calculate back from it.
 */
#include "foundations/windows/rock_pile_window.h"

#include <QAbstractButton>

#include "forms/lists.h"
#include "forms/twips.h"
#include "foundations/rock_pile.h"
#include "numbers/arithmetic.h"

namespace ostrane {

RockPileWindow::RockPileWindow() : CalculatorWindow("cacu", "嵌岩桩计算", twips(4800, 2280)) {
  // CustomizeWindowHint drops the default title bar controls, so each wanted one is listed; the
  // maximise button is left out.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  Panel page = body(2);

  // Despite their labels, the diameter and the socket depth are in millimetres.
  diameter_ = page.list("Combo1", {"Label1", "桩径(米)"}, "900", steps(800, 2500, 100))
                  ->holds(quantity::pileDiameter)
                  ->fits(Room::doubleResult);
  rockStrength_ =
      page.text("Text2", {"Label3", "单轴抗压强度(MPa)"}, "2")->holds(quantity::rockStrength);
  socketDepth_ = page.text("Text1", {"Label2", "嵌岩深度(米)"}, "2000");
  force_ = page.result("Text3", {"Label4", "单桩承载力(KN)"}, Room::doubleResult)
               ->holds(quantity::axialForce);
  straightLength_ = page.text("Text4", {"Label6", "平直段长度(米)"}, "0");
  safetyGrade_ = page.list("Combo2", {"Label5", "安全等级"}, "一级", namesIn(safetyGrades))
                     ->holds(quantity::safetyGrade);

  Panel modes = page.span(1, 2).group();
  socketRatio_ =
      page.list("Combo3", {"Label7", "嵌岩倍数"}, "1", steps(1, 5))->holds(quantity::socketRatio);
  findDiameter_ = modes.option("Option1", "已知轴力算桩径");
  findDiameter_->setChecked(true);
  modes.option("Option2", "桩承载力");
  addButtons(page.skip().group(2),
             [this] { findDiameter_->isChecked() ? calculateDiameter() : calculateCapacity(); });

  // The signal comes when the option is switched on and when it is switched off, so one connection
  // covers both modes.
  connect(findDiameter_, &QAbstractButton::toggled, this, &RockPileWindow::enableFieldsOfMode);
  // The option was checked before the connection existed, so its signal has not reached the fields
  // yet.
  enableFieldsOfMode();
}

void RockPileWindow::enableFieldsOfMode() {
  const bool findDiameter = findDiameter_->isChecked();
  diameter_->setEnabled(!findDiameter);
  socketDepth_->setEnabled(!findDiameter);
  force_->setEnabled(findDiameter);
}

void RockPileWindow::calculateDiameter() {
  const double frk = kilopascals(rockStrength_->number());
  const double socketRatio = socketRatio_->number();
  const double axialForce = force_->number();
  requireEntered(axialForce, quantity::axialForce, "轴力为零，请重新输入");

  double d = 0;
  rockPileDiameter(frk, d, socketRatio, 0, safetyGradeOf(safetyGrade_->choice()), axialForce);
  // The formula yields metres but the field is in millimetres, so 0.9 is shown as 900.
  diameter_->show(millimetres(d));
}

void RockPileWindow::calculateCapacity() {
  const double straightLength = straightLength_->number();
  // Read as a 16-bit whole number, the type that rockPileCapacity takes.
  const auto pileDiameter = diameter_->shortWhole();
  const double frk = kilopascals(rockStrength_->number());
  const double socketDepth = socketDepth_->number();
  requireEntered(pileDiameter, quantity::pileDiameter, "桩径为零，请重新输入");

  double capacity = 0;
  rockPileCapacity(frk, pileDiameter, socketDepth, straightLength,
                   safetyGradeOf(safetyGrade_->choice()), capacity);
  force_->show(capacity);
}

void RockPileWindow::requireEntered(double value, Quantity quantity, const char* request) {
  // The signal goes out first because the check below ends the calculation for a zero.
  if (value == 0) emit parameterRefused(request);
  requireNonZero(value, quantity);
}

}  // namespace ostrane
