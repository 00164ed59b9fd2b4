#pragma once

#include "forms/calculator_window.h"

namespace ostrane {

/// 预埋件计算: the anchor bars of a plate under shear, normal force and moment.
class EmbeddedPlateWindow : public CalculatorWindow {
 public:
  EmbeddedPlateWindow();

 private:
  void addPlate(Panel plate);
  void addLoads(Panel loads);
  void calculate();

  QAbstractButton* tension_;
  Field *grade_, *steel_, *diameter_, *thickness_;
  Field *leverArm_, *shear_, *normalForce_, *moment_, *layers_;
  Field* area_;
};

}  // namespace ostrane
