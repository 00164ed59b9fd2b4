#pragma once

#include "forms/calculator_window.h"

namespace ostrane {

/// 柱配箍: the tie ratio that a column needs, beside the one that its ties provide.
class ColumnTieWindow : public CalculatorWindow {
 public:
  ColumnTieWindow();

 private:
  void addRequirement(Panel& page);
  void addTies(Panel& page);
  void calculate();

  Field *axialRatio_, *seismicGrade_, *grade_, *tieStrength_, *tieForm_;
  Field *length_, *width_, *firstLegs_, *secondLegs_, *diameter_, *spacing_;
  Field *requiredRatio_, *providedRatio_;
};

}  // namespace ostrane
