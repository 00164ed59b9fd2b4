// What the calculations of a beam section have in common.
#pragma once

#include <cstdint>
#include <string>

#include "numbers/arithmetic.h"

namespace ostrane {

namespace quantity {
inline constexpr Quantity width{"截面宽度"};
inline constexpr Quantity height{"截面高度"};
inline constexpr Quantity effectiveDepth{"有效高度(h - as)"};
inline constexpr Quantity tensionSteel{"受拉钢筋面积"};
}  // namespace quantity

/// h0 = h − as, mm. Throws CalculationError if that leaves the 32-bit range.
inline std::int32_t effectiveDepthOf(std::int32_t h, std::int32_t as) {
  return toInt32(static_cast<double>(h) - as, quantity::effectiveDepth);
}

/// What a flexure calculation passes on to the crack-width check of the same beam.
struct HandOver {
  double Mk;  ///< characteristic moment, taken as the design moment / 1.25, kN·m
  double As;  ///< mm²
  std::string grade;
  std::int32_t b;   ///< mm; the flange width if the design kept within the flange
  std::int32_t h0;  ///< mm
};

}  // namespace ostrane
