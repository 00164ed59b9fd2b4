#pragma once

#include "forms/calculator_window.h"

namespace ostrane {

/// 斜截面: designs the stirrups for a shear force.
class ShearWindow : public CalculatorWindow {
 public:
  ShearWindow();

 private:
  void calculate();

  Field *grade_, *width_, *height_, *steel_, *spacing_, *shear_;
  Field* area_;
};

}  // namespace ostrane
