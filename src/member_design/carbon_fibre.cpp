/*
 * Calculates how a bonded fibre sheet strengthens a concrete beam in bending and in shear. For
 * bending, the sheet's strain limit and the strain already present at bonding are found first, and
 * a sheet area is derived if none is given. The depth of the compression block then decides
 * whether the concrete or the sheet fails first, and each case has its own moment formula. The
 * bending sums run in N and mm, and the moment becomes kN·m at the end. The shear result keeps the
 * strip dimensions, which plies checks and uses only when it is called.
 */
#include "member_design/carbon_fibre.h"

#include <algorithm>

#include "member_design/flexure.h"

namespace ostrane {
namespace {

constexpr double crushingStrain = 0.0033;
constexpr double blockStrain = 0.00264;  // 0.8 × crushingStrain: the stress block is 0.8 as deep

/// Rounds to a multiple of 1 / scale.
double roundedStrain(double strain, double scale) {
  return toInt16(strain * scale, {"应变"}) / scale;
}

/// εlim: the smallest of the thickness-reduced rupture strain, 0.01, and two thirds of rupture.
double fibreStrainLimit(const FibreSheet& sheet) {
  requireNonZero(sheet.Ef, quantity::fibreModulus);
  // With n = 2, Ef = 240000, t = 0.167 and ffk = 3000, km is 0.809 and the three candidates are
  // 0.0101, 0.01 and 0.0083, so the last governs.
  const double km = 1 - sheet.n * sheet.Ef * sheet.t / 420000;
  return std::min(
      {checked(km * sheet.ffk / sheet.Ef), 0.01, checked((sheet.ffk + sheet.ffk) / sheet.Ef / 3)});
}

/// εi: the strain that the tension face already has when the sheet is bonded.
double lagStrain(const BeamShortOfSteel& beam, const Concrete& concrete, double Es, double h0) {
  const double M0 = beam.M0 * 1e6;
  // Without an earlier moment there is no strain, and sigmaS below would be a zero divisor.
  if (M0 == 0) return 0;
  const double b = beam.b;
  const double h = beam.h;
  const double As = beam.AsProvided;
  const double Ec = concrete.Ec;
  requireNonZero(h0, quantity::effectiveDepth);
  requireNonZero(As, quantity::tensionSteel);

  const double rho = As / b / h0;
  const double zeta = Es / Ec * rho / divisor(Es * 6 / Ec * rho + 0.2);
  const double rhoTe = As / (b * 0.5 * h);
  const double sigmaS = M0 / (0.87 * As * h0);
  const double psi = 1.1 - concrete.ftk * 0.65 / divisor(sigmaS) / rhoTe;
  const double epsilonC = M0 / divisor(Ec * zeta * b * h0 * h0);
  const double epsilonS = psi * M0 / divisor(Es * 0.87 * As * h0);
  // Strain varies linearly over the depth, so the line through the steel is extended to the face:
  // h / h0 = 10 / 9 with strains 0.0002 and 0.0007 gives 0.001 − 0.0002 = 0.0008.
  return h / h0 * (epsilonC + epsilonS) - epsilonC;
}

EquivalentSheet equivalentSheet(const BeamShortOfSteel& beam, double fy, double epsilonLim) {
  requireNonZero(beam.sheet.t, quantity::plyThickness);
  requireNonZero(beam.sheet.ffk, quantity::fibreStrength);
  const double stress = divisor(epsilonLim * beam.sheet.Ef, {"碳纤维的允许应力"});
  // The sheet replaces the missing steel force: 400 mm² at 300 N/mm² over a sheet stress of 1920
  // N/mm² gives 62.5 mm².
  const double Af = fy / stress * (beam.AsRequired - beam.AsProvided);
  return {checked(Af), checked(Af / beam.sheet.t / beam.b)};
}

/// The depth at which the forces balance while the concrete crushes, if it lies in the section:
/// fc b x = fy As + Ef εf Af − fy As′, with εf = 0.00264 h / x − 0.0033 − εi.
std::optional<double> balancedDepth(const BeamShortOfSteel& beam, double fc, double fy, double Af,
                                    double epsilonI) {
  const double Ef = beam.sheet.Ef;
  // Multiplied by x, the balance becomes Qa x² + Qb x + Qc = 0. With positive dimensions,
  // strengths and sheet values, Qa is positive and Qc negative, so the roots have opposite signs.
  const double Qa = beam.b * fc;
  const double Qb =
      (epsilonI + crushingStrain) * Ef * Af - beam.AsProvided * fy + beam.AsPrime * fy;
  const double Qc = Ef * -blockStrain * beam.h * Af;
  const double rootD = squareRoot(Qb * Qb - Qa * 4 * Qc);
  const double x1 = (-Qb + rootD) / 2 / Qa;
  const double x2 = (-Qb - rootD) / 2 / Qa;
  if (x2 > 0 && x2 < beam.h && x2 > x1) return x2;
  if (x1 > 0 && x1 < beam.h) return x1;
  return std::nullopt;
}

std::optional<double> designMoment(const BeamShortOfSteel& beam) {
  // Not const: flexureCapacity marks an over-reinforced section by changing it.
  SteelKind kind = steelKindOf(beam.steel);
  double Md = 0;
  flexureCapacity(0, beam.grade, beam.b, beam.h, kind, beam.as, beam.AsRequired, beam.b, 0, 0,
                  compressionSteelDepth, Md);
  if (kind == overReinforced) return std::nullopt;
  return Md;
}

}  // namespace

double fibreArea(double t, double n, double b) { return checked(t * n * b); }

FlexuralStrengthening flexuralStrengthening(const BeamShortOfSteel& beam) {
  const auto [fy, Es] = steelOf(steelKindOf(beam.steel));
  const Concrete concrete = concreteOf(beam.grade);
  const double fc = concrete.fc;
  const double Ef = beam.sheet.Ef;
  const double b = divisor(beam.b, quantity::width);
  const double h = divisor(beam.h, quantity::height);
  const double h0 = effectiveDepthOf(beam.h, beam.as);

  const double epsilonLim = fibreStrainLimit(beam.sheet);
  // At this share of h the concrete and the sheet reach their limits together; a limit of 0.01
  // gives 0.00264 / 0.0133 = 0.198.
  const double xiFb = blockStrain / divisor(epsilonLim + crushingStrain);
  const double epsilonI = roundedStrain(lagStrain(beam, concrete, Es, h0), 100000);
  const double xRequired = checked(fy * beam.AsRequired / fc / b);

  std::optional<EquivalentSheet> equivalent;
  if (!beam.sheet.Af) equivalent = equivalentSheet(beam, fy, epsilonLim);
  const double Af = equivalent ? equivalent->area : *beam.sheet.Af;

  double epsilonF = 0;
  double moment = 0;
  if (xRequired / h > xiFb) {
    // The concrete crushes first. Moments are about the tension steel.
    const double x = balancedDepth(beam, fc, fy, Af, epsilonI).value_or(xRequired);
    // For x = 100, h = 500 and a lag of 0.0008, 0.0132 − 0.0033 − 0.0008 = 0.0091, rounded to
    // 0.009; the moment below uses the rounded strain.
    epsilonF = roundedStrain(blockStrain / divisor(x) * h - crushingStrain - epsilonI, 1000);
    moment = (h0 - x / 2) * (b * fc * x) + (h0 - 37.5) * (beam.AsPrime * fy) +
             epsilonF * Ef * Af * beam.as;
  } else {
    // The sheet reaches its limit first. Moments are about the middle of a block ξfb h deep.
    epsilonF = roundedStrain(epsilonLim, 1000);
    moment =
        fy * beam.AsProvided * (h0 - 0.5 * xiFb * h) + Ef * epsilonLim * Af * h * (1 - 0.5 * xiFb);
  }
  return {epsilonI, equivalent, epsilonF, checked(moment / 1e6), designMoment(beam)};
}

ShearStrengthening shearStrengthening(const BeamShortOfStirrups& beam) {
  const double h0 = effectiveDepthOf(beam.h, beam.as);
  requirePositive(h0, quantity::effectiveDepth);
  requireNonZero(beam.ffk, quantity::fibreStrength);
  requireNonZero(beam.Ef, quantity::fibreModulus);
  const double fyv = steelOf(steelKindOf(beam.steel), quantity::stirrupGrade).fy;
  const double psi = chosen(bondingForms, beam.bondingForm, quantity::bondingForm);

  const float V = toSingle(1.25 * fyv * h0 * (beam.AsvRequired - beam.AsvProvided) / 1000);
  // Without a, the upper bound 3 applies; a = 600 with h0 = 460 gives 1.30, raised to 1.5.
  const double lambda = beam.a ? std::clamp(*beam.a / h0, 1.5, 3.0) : 3;
  const double epsilonV = (0.2 + 0.12 * lambda) * (2.0 / 3) * beam.ffk / beam.Ef;
  return {V, toSingle(V / divisor(beam.Ef * epsilonV * h0 * psi)), beam.strips};
}

double ShearStrengthening::plies() const {
  requireNonZero(strips.wf, quantity::stripWidth);
  requireNonZero(strips.t, quantity::plyThickness);
  // Strips 100 wide with gaps of 100 cover half the length, which doubles the plies.
  const double coverage = strips.wf / divisor(strips.wf + strips.sf, {"条带宽度与间距之和"});
  return checked(qf / divisor(coverage) / strips.t);
}

}  // namespace ostrane
