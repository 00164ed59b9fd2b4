/*
 * Converts the shear to newtons and the angle to radians, then solves for the brace area, refusing
 * a zero angle before its sine becomes a divisor.
 */
#include "detailing/coupling_beam.h"

#include <cmath>

#include "numbers/arithmetic.h"

namespace ostrane {

float diagonalBraceArea(const DiagonalBrace& brace) {
  const float fy = toSingle(steelOf(steelKindOf(brace.steel)).fy);
  const float V = toSingle(brace.shear * 1000.0);
  const float theta = toSingle(brace.angle * pi / 180);
  requireNonZero(theta, quantity::braceAngle);
  return toSingle(V * 0.85F / 2 / fy / std::sin(double{theta}));
}

}  // namespace ostrane
