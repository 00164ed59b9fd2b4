#include "member_design/flexure.h"

#include <algorithm>
#include <cmath>

namespace ostrane {
namespace {

struct SectionValues {
  double h0;
  double alpha1;
  double fc;
  double fy;
  double xb;  ///< ξb h0, depth of the balanced compression zone
};

SectionValues sectionValues(ConcreteGrade grade, SteelKind kind, std::int32_t h, std::int32_t as) {
  const double h0 = effectiveDepthOf(h, as);
  const Concrete concrete = concreteOf(grade);
  const auto [fy, Es] = steelOf(kind);
  // The min keeps the ultimate strain of the concrete at or below 0.0033, whatever the grade.
  const double epsilonCu = std::min(0.0033 - (concreteGradeNumberOf(grade) - 50) / 100000, 0.0033);
  // With β1 = 0.8, fy = 360, Es = 200000 and a strain of 0.0033, ξb = 0.8 / (1 + 0.545) = 0.518;
  // h0 = 500 then gives xb = 259.
  const double xiB = concrete.beta1 / (1 + fy / Es / epsilonCu);
  return {h0, concrete.alpha1, concrete.fc, fy, xiB * h0};
}

/// bf − b: the width of the flange beyond the web.
double overhangOf(std::int32_t b, std::int32_t bf) { return toInt32(static_cast<double>(bf) - b); }

// Checks just the width that x will be divided by. A rectangle has bf = b, so its zero width is
// reported as the section's width and not as a flange's.
void requireCompressedWidth(std::int32_t b, std::int32_t bf, bool withinFlange) {
  if (withinFlange && bf != b) {
    requireNonZero(bf, quantity::flangeWidth);
  } else {
    requireNonZero(b, quantity::width);
  }
}

/// Whether there is compression steel that lies too close to the neutral axis to yield.
bool isShallow(double x, double AsPrime, std::int32_t asPrime) {
  // The test on AsPrime keeps a singly reinforced section out, however small its x. With as′ = 35
  // the limit is 70 mm.
  return AsPrime != 0 && x < toInt32(2.0 * asPrime);
}

}  // namespace

void flexureDesign(double M, ConcreteGrade grade, std::int32_t& b, std::int32_t h, SteelKind& kind,
                   std::int32_t as, double& As, std::int32_t bf, std::int32_t hf, double AsPrime,
                   std::int32_t asPrime) {
  As = 0;
  const auto [h0, alpha1, fc, fy, xb] = sectionValues(grade, kind, h, as);

  const double steelMoment = checked(fy * AsPrime * (h0 - asPrime) / 1e6);
  // The moment with the flange compressed over its full depth. A rectangle has hf = 0, so this
  // falls to steelMoment, and a larger M takes the web branch with an overhang of 0.
  const double Mf = alpha1 * fc * bf * hf * (h0 - hf / 2.0) / 1e6 + steelMoment;
  const bool withinFlange = M <= Mf;
  requireCompressedWidth(b, bf, withinFlange);
  if (withinFlange) b = bf;  // a rectangle as wide as the flange, with no overhang

  // Has to follow the assignment to b: within the flange the overhang is then 0, and the equations
  // below serve both cases.
  const double overhangForce = alpha1 * fc * overhangOf(b, bf) * hf;
  const double webMoment = M - steelMoment - overhangForce * (h0 - hf / 2.0) / 1e6;

  // x is the smaller root of α1 fc b x (h0 − x/2) = webMoment.
  const double K = alpha1 * fc * b * h0;
  const double D = checked(K * K - 2 * alpha1 * fc * b * webMoment * 1e6);
  // No depth x balances webMoment; the square root below would have no real value.
  if (D < 0) {
    kind = overReinforced;
    return;
  }
  // With α1 fc = 10, b = 200, h0 = 500 and webMoment = 160, K = 1e6 and D = 3.6e11, so x = (1e6 −
  // 6e5) / 2000 = 200 mm.
  const double x = (K - std::sqrt(D)) / (alpha1 * fc * b);

  if (x > xb) {
    kind = overReinforced;
  } else if (isShallow(x, AsPrime, asPrime)) {
    kind = shallowCompressionZone;
    As = checked(M * 1e6 / fy / divisor(h0 - asPrime, {"受拉与受压钢筋的距离"}));
  } else {
    // Balance of forces: the tension steel matches the concrete's compression plus AsPrime, which
    // adds its own area because both steels work at fy.
    As = checked((overhangForce + alpha1 * fc * b * x) / fy + AsPrime);
  }
}

void flexureCapacity(double /*M*/, ConcreteGrade grade, std::int32_t b, std::int32_t h,
                     SteelKind& kind, std::int32_t as, double As, std::int32_t bf, std::int32_t hf,
                     double AsPrime, std::int32_t asPrime, double& Mu) {
  const auto [h0, alpha1, fc, fy, xb] = sectionValues(grade, kind, h, as);

  const double T = fy * As;
  const double concreteForce = checked(T - fy * AsPrime);
  // The same split as in flexureDesign, made with forces because the moment is still unknown.
  const bool withinFlange = T <= alpha1 * fc * bf * hf + fy * AsPrime;
  requireCompressedWidth(b, bf, withinFlange);
  const double width = withinFlange ? bf : b;
  const double overhang = withinFlange ? 0 : overhangOf(b, bf);
  const double x = withinFlange ? concreteForce / (alpha1 * fc * bf)
                                : (concreteForce / (alpha1 * fc) - toInt32(overhang * hf)) / b;

  if (x > xb) {
    kind = overReinforced;
  } else if (isShallow(x, AsPrime, asPrime)) {
    kind = shallowCompressionZone;
    Mu = checked(T * toInt32(h0 - asPrime) / 1e6);
  } else {
    const double blockMoment = alpha1 * fc * width * x * (h0 - x / 2);
    const double overhangMoment = alpha1 * fc * overhang * hf * (h0 - hf / 2.0);
    Mu = checked((blockMoment + overhangMoment + fy * AsPrime * (h0 - asPrime)) / 1e6);
  }
}

FlexureSolution solveFlexure(const FlexureProblem& problem) {
  // Inputs that are switched off become neutral values here, so whatever bf, hf or AsPrime still
  // hold cannot affect the result.
  const std::int32_t bf = problem.flanged ? problem.bf : problem.b;
  const std::int32_t hf = problem.flanged ? problem.hf : 0;
  const double AsPrime = problem.doublyReinforced ? problem.AsPrime : 0;

  SteelKind kind = steelKindOf(problem.steel);
  std::int32_t b = problem.b;
  double As = problem.As;
  double Mu = 0;
  if (problem.design) {
    flexureDesign(problem.M, problem.grade, b, problem.h, kind, problem.as, As, bf, hf, AsPrime,
                  compressionSteelDepth);
  } else {
    flexureCapacity(problem.M, problem.grade, b, problem.h, kind, problem.as, As, bf, hf, AsPrime,
                    compressionSteelDepth, Mu);
  }

  // A design may have widened b to bf by now, while a check passes b by value and keeps the web's
  // width. After an over-reinforced design As is 0 here.
  const HandOver handOver{problem.M / 1.25, As, problem.grade, b,
                          effectiveDepthOf(problem.h, problem.as)};
  if (kind == overReinforced) return {std::nullopt, handOver};
  return {problem.design ? As : Mu, handOver};
}

}  // namespace ostrane
