/*
 * Sizes one pile for each column and wall column. sizePiles checks the shared parameters first,
 * then sizeAll runs sizePile on the members in file order, and sizePile finds one diameter from
 * the rock and another from the pile body. An error in a member is rethrown with its kind, number
 * and force, unless a parameter is to blame.
 */
#include "foundations/pile_sizing.h"

#include <algorithm>
#include <string>

#include "materials/materials.h"
#include "numbers/arithmetic.h"
#include "numbers/number_text.h"

namespace ostrane {
namespace {

double pileConcreteStrength(std::int16_t pileConcrete) {
  ConcreteValues values{};
  concreteDesignValuesByNumber(pileConcrete, values.fc, values.ft, values.Ec);
  // values starts at zero and an unlisted number writes nothing, so fc is still 0 when there is no
  // row.
  if (values.fc == 0) refuseUnlisted(quantity::concreteGrade);
  return values.fc;
}

Pile sizePile(double force, const PileParameters& with) {
  // Compression is negative in the file, so the sign is turned: -1000 kN with a factor of 1.2
  // gives F = 1200.
  const double F = -force * with.forceFactor;
  if (F < 0) {
    // F is also negative when compression meets a negative factor, so the factor is ruled out
    // before the member is called tensile.
    requireNotNegative(with.forceFactor, quantity::forceFactor);
    throw CalculationError("受拉，无法求桩径");
  }
  double d = 0;
  rockPileDiameter(with.frk, d, with.socketRatio, 0, with.safetyGrade, F);
  std::int32_t Ds = 0;
  pileBodyDiameter(with.pileConcrete, with.steelRatio, F, Ds);

  const std::int16_t Dc = toInt16(millimetres(d), quantity::pileDiameter);
  // Integer division makes the step strict: 1250 gives 1300, 1300 gives 1400, and 300 gives 400,
  // which is raised to 800.
  const int Dd = std::max((Dc / 100 + 1) * 100, 800);
  return {force, Dc, toInt16(Dd, quantity::pileDiameter), Ds};
}

bool isParameter(Quantity culprit) {
  return culprit == quantity::rockStrength || culprit == quantity::socketRatio ||
         culprit == quantity::forceFactor;
}

std::vector<Pile> sizeAll(const std::string& kind, const std::vector<double>& forces,
                          const PileParameters& parameters) {
  std::vector<Pile> piles;
  for (const double force : forces) {
    try {
      piles.push_back(sizePile(force, parameters));
    } catch (const CalculationError& error) {
      if (isParameter(error.culprit())) throw;
      // Every member before this one added a pile, so size() + 1 is its number: after two piles,
      // the third is named.
      throw CalculationError(kind + ' ' + std::to_string(piles.size() + 1) + "（轴力 " +
                             numberText(force) + " KN）" + error.what());
    }
  }
  return piles;
}

}  // namespace

std::int16_t pileConcreteOf(std::string_view grade) {
  return toInt16(concreteGradeNumberOf(grade));
}

void concreteDesignValuesByNumber(std::int16_t gradeNumber, double& fc, double& ft, double& Ec) {
  concreteDesignValues(std::string("C").append(numberText(gradeNumber)), fc, ft, Ec);
}

void pileBodyDiameter(std::int16_t pileConcrete, double steelRatio, double axialForce,
                      std::int32_t& diameter) {
  const double strength = pileConcreteStrength(pileConcrete) * 0.8 + steelRatio / 100 * 300;
  // Solves F = strength × πd² / 4 for d, with 1000 turning kN into N. For fc = 14.3 and 0.5 per
  // cent of steel, strength is 11.44 + 1.5 = 12.94, and 5000 kN needs about 701 mm.
  diameter = toInt32(squareRoot(axialForce * 4 * 1000 / divisor(strength) / pi));
}

PileSchedule sizePiles(const MemberForces& forces, const PileParameters& parameters) {
  // A report states these two, so they must be sound even for a building without members.
  safetyGradeFactors(parameters.safetyGrade);
  pileConcreteStrength(parameters.pileConcrete);
  return {parameters, sizeAll("柱", forces.columns, parameters),
          sizeAll("墙柱", forces.wallColumns, parameters)};
}

}  // namespace ostrane
