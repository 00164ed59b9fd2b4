/*
 * Relates the axial capacity of a rock-socketed pile to its diameter, in both directions. Both
 * directions take their factors from safetyGradeFactors and socketCoefficients. The diameter has a
 * closed solution because the socket ratio is given, so the coefficients do not depend on the
 * unknown diameter.
 */
#include "foundations/rock_pile.h"

#include "numbers/arithmetic.h"

namespace ostrane {

SafetyGrade safetyGradeOf(std::string_view text) {
  const auto* row = findChoice(safetyGrades, text);
  // An unknown text becomes grade 0, which safetyGradeFactors refuses later.
  return row ? row->value : SafetyGrade{0};
}

SafetyFactors safetyGradeFactors(SafetyGrade grade) {
  if (grade == 1) return {0.59, 1.1};
  if (grade == 2) return {0.74, 1};
  if (grade == 3) return {0.85, 0.9};
  refuseUnlisted(quantity::safetyGrade);
}

SocketCoefficients socketCoefficients(double r) {
  if (r < 0) return {0, 0};
  const double zetaP = 0.5 - r * 0.1;
  // The pieces join without a jump, at 0.055, 0.07, 0.065, 0.062 and 0.053 for r = 1 to 5. For
  // example, r = 2.5 gives 0.0675, with 0.25 for zetaP.
  if (r <= 1) return {r * 0.055, zetaP};
  if (r <= 2) return {(r - 1) * 0.015 + 0.055, zetaP};
  if (r <= 3) return {0.07 - (r - 2) * 0.005, zetaP};
  if (r <= 4) return {0.065 - (r - 3) * 0.003, zetaP};
  if (r <= 5) return {0.062 - (r - 4) * 0.009, zetaP};
  return {0.053, 0};
}

void rockPileCapacity(double frk, std::int16_t pileDiameter, double socketDepth,
                      double straightLength, SafetyGrade safetyGrade, double& capacity) {
  requireNonZero(pileDiameter, quantity::pileDiameter);
  const auto [psi, gamma0] = safetyGradeFactors(safetyGrade);
  const double d = pileDiameter / 1000.0;
  const double hr = socketDepth / 1000;
  const double L = straightLength;

  // The section is a circle stretched by a straight part L, which adds d × L to the area and 2L to
  // the perimeter.
  const double A = circleArea(d) + d * L;
  const double U = d * pi + 2 * L;
  const auto [zetaS, zetaP] = socketCoefficients(hr / d);
  capacity = checked(0.9 * psi * (zetaS * frk * U * hr + zetaP * frk * A) / gamma0);
}

void rockPileDiameter(double frk, double& pileDiameter, double socketRatio,
                      double /*straightLength*/, SafetyGrade safetyGrade, double axialForce) {
  const auto [psi, gamma0] = safetyGradeFactors(safetyGrade);
  requireNonZero(frk, quantity::rockStrength);
  requireNotNegative(socketRatio, quantity::socketRatio);
  // Opposite signs leave no root: blame whichever of the two is negative.
  if (axialForce > 0) requirePositive(frk, quantity::rockStrength);
  if (frk > 0) requireNotNegative(axialForce, quantity::axialForce);

  const auto [zetaS, zetaP] = socketCoefficients(socketRatio);
  // This is the capacity formula with L = 0 and hr = socketRatio × d, divided by d²: U × hr
  // becomes π × socketRatio × d², and A becomes πd² / 4. Capacity is then resistance × d² /
  // gamma0, which the next line solves for d in metres.
  const double resistance = 0.9 * pi * psi * frk * (zetaS * socketRatio + zetaP / 4);
  pileDiameter = squareRoot(gamma0 * axialForce / divisor(resistance));
}

double kilopascals(double megapascals) {
  return checked(megapascals * 1000, quantity::rockStrength);
}

double millimetres(double metres) { return checked(metres * 1000); }

}  // namespace ostrane
