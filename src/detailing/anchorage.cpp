/*
 * Looks up the strengths and factors behind the chosen names, multiplies them into a length in bar
 * diameters, and scales that by d to millimetres.
 */
#include "detailing/anchorage.h"

#include "numbers/arithmetic.h"

namespace ostrane {

Anchorage anchorageLength(const AnchoredBar& bar) {
  const double fy = steelOf(steelKindOf(bar.steel)).fy;
  const double ft = concreteOf(bar.grade).ft;
  const double alpha = chosen(barTypes, bar.barType, quantity::barType);
  const double zeta = chosen(anchorageSeismicFactors, bar.seismicGrade, quantity::seismicGrade);
  const double k1 = bar.corrections.epoxyCoated ? 1.25 : 1;
  const double k2 = bar.corrections.slipFormed ? 1.1 : 1;
  const double k3 = bar.corrections.thickCover ? 0.8 : 1;
  const double k4 = bar.corrections.mechanical ? 0.7 : 1;
  const double thickBar = bar.d > 25 ? 1.1 : 1;

  // Corrections multiply: an epoxy-coated bar with mechanical anchorage gets 1.25 × 0.7 = 0.875.
  const double coefficient = zeta * k1 * k2 * k3 * k4 * bar.r * alpha * fy / ft * thickBar;
  return {checked(coefficient), checked(coefficient * bar.d)};
}

}  // namespace ostrane
