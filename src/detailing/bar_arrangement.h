// 钢筋排列: how many bars fit in one layer of a beam, and steel area against number of bars.
//
// d is the bar diameter and b the section width, mm; areas are in mm². Numbers of bars keep their
// decimals. Everything here throws CalculationError for a zero divisor or a number out of range.
#pragma once

#include <optional>

#include "materials/materials.h"

namespace ostrane {

namespace quantity {
inline constexpr Quantity steelArea{"配筋面积"};
inline constexpr Quantity barCount{"总根数"};
inline constexpr Quantity beamWidth{"梁宽"};
}  // namespace quantity

enum class Layer {
  top,     ///< bars at least 1.5 d and 30 mm apart
  bottom,  ///< bars at least d and 25 mm apart
};

/// The bars that fit side by side, with 25 mm of cover at either side.
float barsPerLayer(float d, float b, Layer layer);

/// The number of bars that make the area, cut to three decimals;
/// none if shownCount is already within 1 % of it.
std::optional<float> revisedBarCount(float area, float d, float shownCount);

/// The area of that many bars, cut to three decimals; none if shownArea is already within 10 %.
std::optional<float> revisedSteelArea(float count, float d, float shownArea);

}  // namespace ostrane
