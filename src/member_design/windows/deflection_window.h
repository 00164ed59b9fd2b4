#pragma once

#include <QButtonGroup>

#include "forms/calculator_window.h"

namespace ostrane {

/// 挠度验算: stiffness and deflection of a beam under uniform load.
class DeflectionWindow : public CalculatorWindow {
 public:
  DeflectionWindow();

 private:
  void addMaterials(Panel materials);
  void addGeometry(Panel geometry);
  void addSupports(Panel supports);
  void addLoads(Panel loads);
  void addResults(Panel results);
  void calculate();

  Field *grade_, *steel_, *steelArea_, *steelDepth_;
  Field *width_, *height_, *span_;
  QButtonGroup supports_;  ///< a button's id is its SupportCondition
  Field *deadLoad_, *liveLoad_, *quasiPermanentFactor_;
  Field *shortTermStiffness_, *longTermStiffness_, *deflection_;
};

}  // namespace ostrane
