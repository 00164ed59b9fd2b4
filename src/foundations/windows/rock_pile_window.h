#pragma once

#include "forms/calculator_window.h"

namespace ostrane {

/// 嵌岩桩: the diameter of a pile from its axial force, or its capacity from its diameter.
class RockPileWindow : public CalculatorWindow {
  Q_OBJECT

 public:
  RockPileWindow();

 signals:
  /// The diameter or the force is still zero, and the user should be asked for it.
  void parameterRefused(const QString& request);

 private:
  void enableFieldsOfMode();
  void calculateDiameter();
  void calculateCapacity();
  void requireEntered(double value, Quantity quantity, const char* request);

  Field *diameter_, *socketDepth_, *straightLength_;
  Field *rockStrength_, *force_, *safetyGrade_, *socketRatio_;
  QAbstractButton* findDiameter_;
};

}  // namespace ostrane
