#pragma once

#include "forms/calculator_window.h"

namespace ostrane {

/// 锚固长度: the anchorage length of a bar, in diameters and in millimetres.
class AnchorageWindow : public CalculatorWindow {
 public:
  AnchorageWindow();

 private:
  void addInputs(Panel inputs);
  void calculate();

  Field *steel_, *grade_, *barType_, *diameter_, *steelRatio_, *seismicGrade_;
  QAbstractButton *epoxyCoated_, *slipFormed_, *thickCover_, *mechanical_;
  Field *coefficient_, *length_;
};

}  // namespace ostrane
