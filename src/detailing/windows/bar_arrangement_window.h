#pragma once

#include <cstdint>
#include <string>

#include "forms/calculator_window.h"

namespace ostrane {

/// 钢筋排列: bars per layer, and steel area and bar count from each other, as the user types.
class BarArrangementWindow : public CalculatorWindow {
 public:
  /// The value of topBars that selects the top layer; any other selects the bottom layer.
  static constexpr std::int16_t topLayer = -1;

  BarArrangementWindow();

  /// Shows the number of bars that make this area. An empty area does nothing.
  void manji(const std::string& area, const std::string& dia);
  /// Shows the area of this number of bars. An empty count does nothing.
  void manji1(const std::string& count, const std::string& dia);
  /// Shows the bars per layer and the area of one bar. A zero diameter or width does nothing.
  void gganjin(const std::string& dia, const std::string& width, std::int16_t topBars);

 private:
  void recalculateOnEdits();

  Field *diameter_, *width_;
  QAbstractButton *top_, *bottom_;
  Field *barsPerLayer_, *barArea_;
  Field *area_, *count_;
};

}  // namespace ostrane
