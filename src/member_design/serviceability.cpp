/*
 * Works out the crack width of a member and the deflection of a uniformly loaded beam. Both paths
 * go through tensionSteel and strainFactor, which describe the cracked section under the
 * characteristic moment. The crack width follows from these directly; the deflection first needs
 * the support moments, then the short-term stiffness, then its long-term reduction. Intermediate
 * results are narrowed to single precision at fixed points, so merging or reordering steps can
 * change the last digits.
 */
#include "member_design/serviceability.h"

#include <algorithm>
#include <optional>

namespace ostrane {
namespace {

/// The tension steel of a cracked section.
struct TensionSteel {
  float rhoTe;     ///< its ratio to the concrete in tension, at least 0.01
  double sigmaSk;  ///< its stress at a crack
};

// depth sets the concrete area in tension and h0 the lever arm, and callers choose them
// separately. With Mk = 87, h0 = 500 and As = 1000 the stress is 87e6 / (0.87 × 500 × 1000) = 200
// N/mm².
TensionSteel tensionSteel(double As, double b, double depth, double h0, double Mk) {
  requireNonZero(b, quantity::width);
  requireNonZero(h0, quantity::effectiveDepth);
  requireNonZero(depth, quantity::height);
  requireNonZero(As, quantity::tensionSteel);
  requireNonZero(Mk, quantity::characteristicMoment);
  const float Ate = toSingle(0.5 * b * depth);
  // With b = 250, depth = 600 and As = 600 the ratio is 600 / 75000 = 0.008 and is raised to 0.01.
  return {std::max(toSingle(As / divisor(Ate)), 0.01F), Mk * 1000 * 1000 / (0.87 * h0 * As)};
}

/// ψ: the mean strain of the steel between two cracks over its strain at a crack.
float strainFactor(double ftk, double rhoTe, double sigmaSk) {
  // With ftk = 2, ρte = 0.02 and σsk = 200 this is 1.1 − 0.325 = 0.775, inside the limits.
  return std::clamp(toSingle(1.1 - 0.65 * ftk / rhoTe / divisor(sigmaSk)), 0.2F, 1.0F);
}

/// Rounds to a multiple of 1 / scale.
float rounded(double value, double scale) { return toSingle(toInt32(value * scale) / scale); }

/// k in M = w L² / k.
std::optional<double> momentDivisor(SupportCondition support) {
  switch (support) {
    case SupportCondition::cantilever:
      return 2;
    case SupportCondition::simplySupported:
    case SupportCondition::proppedCantilever:
      return 8;
    case SupportCondition::fixedEnds:
      return 12;
  }
  // Reached by a number cast to the enum that matches none of the four; supportMoments then leaves
  // its outputs alone.
  return std::nullopt;
}

// w in N/mm, L in mm and B in N·mm² give the deflection in mm.
double elasticDeflection(SupportCondition support, double w, double L, double B) {
  const double L4 = square(square(L));
  switch (support) {
    case SupportCondition::cantilever:
      return w * L4 / 8 / B;
    case SupportCondition::simplySupported:
      return w * L4 * 5 / 384 / B;
    case SupportCondition::proppedCantilever:
      return w * 0.00542 * L4 / B;
    case SupportCondition::fixedEnds:
      return w * L4 / 384 / B;
  }
  refuseUnlisted({"支承条件"});
}

}  // namespace

void crackWidth(float alphaCr, float ftk, float d, float nu, float b, float h0, float Mk, float As,
                double Es, float& wMax, float& c) {
  c = std::clamp(c, 20.0F, 65.0F);
  const float deq = toSingle(d / divisor(nu));
  // h0 is passed as the depth too, unlike in shortTermStiffness, which passes the full height.
  const auto [rhoTe, sigmaSk] = tensionSteel(As, b, h0, h0, Mk);
  const float psi = strainFactor(ftk, rhoTe, sigmaSk);
  const float w =
      toSingle((alphaCr * psi) * sigmaSk / divisor(Es) * (1.9 * c + 0.08 * deq / rhoTe));
  // With αcr = 2.1, ψ = 0.775, σsk / Es = 0.001, c = 30, deq = 20 and ρte = 0.02, w = 0.0016275 ×
  // (57 + 80) = 0.22297, stored as 0.223.
  wMax = rounded(w, 1000);
}

float crackWidthOf(const CrackedMember& member) {
  const float ftk = concreteOf(member.grade).ftk;
  const double Es = steelOf(steelKindOf(member.steel)).Es;
  const float alphaCr = chosen(memberTypes, member.memberType, quantity::memberType);
  const float nu = chosen(barSurfaces, member.barSurface, quantity::barSurface);
  float wMax = 0;
  // A copy, because crackWidth writes the limited cover back.
  float c = member.c;
  crackWidth(alphaCr, ftk, member.d, nu, member.b, member.h0, member.Mk, member.As, Es, wMax, c);
  return wMax;
}

void supportMoments(float gk, float qk, float L, SupportCondition support, float& Mg, float& Mq) {
  if (const auto k = momentDivisor(support)) {
    Mg = toSingle(double{gk} * L * L / *k);
    Mq = toSingle(double{qk} * L * L / *k);
  }
}

void shortTermStiffness(float As, float as, float b, float h0, double Es, double Ec, float ftk,
                        float Mk, float& Bs) {
  // Comes before ρ because it refuses a zero b or h0, by which ρ is divided. h0 + as restores the
  // full height.
  const auto [rhoTe, sigmaSk] = tensionSteel(As, b, double{h0} + as, h0, Mk);
  const float rho = toSingle(As / (double{b} * h0));
  const float alphaE = toSingle(Es / divisor(Ec));
  const float psi = strainFactor(ftk, rhoTe, toSingle(sigmaSk));
  Bs = toSingle(Es * As * square(h0) / divisor(1.15 * psi + 0.2 + 6.0 * alphaE * rho));
}

Deflection beamDeflection(const LoadedBeam& beam) {
  const Concrete concrete = concreteOf(beam.grade);
  const double Es = steelOf(steelKindOf(beam.steel)).Es;
  const double w = double{beam.gk} + beam.qk;  // kN/m, which is N/mm
  // Checked here so that the error names the span or the load; otherwise tensionSteel would refuse
  // the zero Mk that follows from them.
  requireNonZero(beam.L, quantity::span);
  requireNonZero(w, {"恒荷载与活荷载之和"});

  float Mg = 0;
  float Mq = 0;
  // The moments need the span in metres, while elasticDeflection below takes it in mm.
  supportMoments(beam.gk, beam.qk, beam.L / 1000, beam.support, Mg, Mq);
  const float Mk = toSingle(double{Mg} + Mq);
  // The dead-load moment plus the lasting share of the live-load moment. With Mg = 60, Mq = 40 and
  // psiQ = 0.5, Mk = 100 and Mquasi = 80, so B = Bs × 100 / 180 = 0.556 Bs.
  const float Mquasi = toSingle((double{Mk} - Mq) + double{beam.psiQ} * Mq);

  const float h0 = toSingle(double{beam.h} - beam.as);
  float Bs = 0;
  shortTermStiffness(beam.As, beam.as, beam.b, h0, Es, concrete.Ec, concrete.ftk, Mk, Bs);
  const float B = toSingle(double{Bs} * Mk / divisor(double{Mquasi} + Mk));
  const float f = toSingle(elasticDeflection(beam.support, w, beam.L, divisor(B)));
  return {Bs, B, rounded(f, 10000)};
}

}  // namespace ostrane
