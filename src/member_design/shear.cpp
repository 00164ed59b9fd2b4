#include "member_design/shear.h"

#include <cmath>

namespace ostrane {
namespace {

/// The share of βc fc b h0 that a section may carry, by its height over its width.
double sectionLimitFactor(double r) {
  if (r <= 4) return 0.25;
  if (r >= 6) return 0.2;
  return 0.25 - 0.025 * (r - 4);
}

}  // namespace

void stirrupDesign(ConcreteGrade grade, SteelKind kind, std::int32_t b, std::int32_t h,
                   std::int32_t as, double V, double& Asv, std::int32_t s, ShearStatus& status) {
  status = ShearStatus::stirrupsComputed;
  const double h0 = effectiveDepthOf(h, as);
  requireNonZero(b, quantity::width);
  requirePositive(h0, quantity::effectiveDepth);
  const Concrete concrete = concreteOf(grade);
  const double fyv = steelOf(kind).fy;

  const double betaH = std::sqrt(std::sqrt(800 / h0));
  const double Vc = betaH * 0.7 * concrete.ft * b * h0;
  const double r = static_cast<double>(h) / b;
  const double Vmax = sectionLimitFactor(r) * concrete.betaC * concrete.fc * b * h0;
  // This has no βh, so in a deep beam it can be negative although V is above Vc.
  const double stirrupForce = 1000 * V - 0.7 * concrete.ft * b * h0;

  if (Vmax / 1000 < V) {
    status = ShearStatus::sectionTooSmall;
  } else if (Vc / 1000 > V || stirrupForce < 0) {
    status = ShearStatus::detailingOnly;
  } else {
    Asv = stirrupForce / (1.25 * h0 * fyv) * s;
  }
}

}  // namespace ostrane
