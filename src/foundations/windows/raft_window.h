#pragma once

#include "forms/calculator_window.h"

namespace ostrane {

/// 筏板计算: what a raft allows under a core tube.
class RaftWindow : public CalculatorWindow {
 public:
  RaftWindow();

 private:
  void addInputs(Panel inputs);
  void addResults(Panel results);
  void calculate();

  Field *thickness_, *firstSide_, *secondSide_, *grade_, *steelDepth_, *pressure_;
  Field *totalLoad_, *reaction_, *weight_, *allowedPunching_, *allowedShear_;
};

}  // namespace ostrane
