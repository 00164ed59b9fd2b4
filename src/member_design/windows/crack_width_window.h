#pragma once

#include "forms/calculator_window.h"
#include "member_design/section.h"

namespace ostrane {

/// 裂缝计算: the widest crack under the characteristic moment.
class CrackWidthWindow : public CalculatorWindow {
 public:
  CrackWidthWindow();

  /// Fills in five of the inputs, and calculates nothing.
  void takeOver(const HandOver& beam);

 private:
  void calculate();

  Field *grade_, *width_, *effectiveDepth_, *steel_, *diameter_, *moment_;
  Field *memberType_, *barSurface_, *steelArea_, *cover_;
  Field* crackWidth_;
};

}  // namespace ostrane
