#pragma once

#include "forms/calculator_window.h"
#include "member_design/section.h"

namespace ostrane {

/// 正截面: designs the tension steel for a moment, or checks the moment of given steel.
class FlexureWindow : public CalculatorWindow {
  Q_OBJECT

 public:
  FlexureWindow();

 signals:
  /// After every calculation that did not fail, an over-reinforced one included.
  void calculated(const ostrane::HandOver& beam);

 private:
  void addInputs(Panel inputs);
  void showFieldsOfMode();
  void calculate();

  Field *grade_, *width_, *height_, *steelDepth_, *moment_, *givenSteel_, *steel_;
  Field *compressionSteel_, *flangeWidth_, *flangeThickness_;
  Field *requiredSteel_, *capacity_, *verdict_;
  QAbstractButton *flanged_, *design_, *doublyReinforced_;
};

}  // namespace ostrane
