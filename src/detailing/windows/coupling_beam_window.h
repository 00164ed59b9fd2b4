#pragma once

#include "forms/calculator_window.h"

namespace ostrane {

/// 连梁暗撑: the steel of one diagonal brace, as the user types.
class CouplingBeamWindow : public CalculatorWindow {
 public:
  CouplingBeamWindow();

  /// Reads the three inputs and shows the area.
  void gann();

 private:
  Field *shear_, *steel_, *angle_;
  Field* area_;
};

}  // namespace ostrane
