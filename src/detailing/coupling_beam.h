// 连梁暗撑: the crossed diagonal braces of a coupling beam.
#pragma once

#include <string>

#include "materials/materials.h"

namespace ostrane {

namespace quantity {
inline constexpr Quantity braceAngle{"暗撑与水平线夹角"};
}

struct DiagonalBrace {
  std::string steel;
  float shear;  ///< V, kN
  float angle;  ///< α, to the horizontal, degrees
};

/// Steel area of one brace, mm²: As = 0.85 V / (2 fy sin α).
/// Throws CalculationError for an unlisted steel grade or an angle of 0.
float diagonalBraceArea(const DiagonalBrace& brace);

}  // namespace ostrane
