// 桩基: the piles under all the columns and wall columns of a building.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "foundations/analysis_file.h"
#include "foundations/rock_pile.h"

namespace ostrane {

namespace quantity {
inline constexpr Quantity forceFactor{"轴力放大系数"};
}

/// The number in a grade text, as a whole number. Throws CalculationError if there is none.
std::int16_t pileConcreteOf(std::string_view grade);

/// concreteDesignValues by the grade's number. A number that has no row writes nothing.
void concreteDesignValuesByNumber(std::int16_t gradeNumber, double& fc, double& ft, double& Ec);

/// The diameter, mm, of the round section that carries axialForce, kN, with its concrete at 0.8 fc
/// and steelRatio per cent of steel at 300 N/mm².
/// Throws CalculationError for tension, and for a concrete number that has no row.
void pileBodyDiameter(std::int16_t pileConcrete, double steelRatio, double axialForce,
                      std::int32_t& diameter);

struct PileParameters {
  double frk;  ///< rock strength, kPa
  double socketRatio;
  SafetyGrade safetyGrade;
  std::int16_t pileConcrete;
  double steelRatio;   ///< per cent
  double forceFactor;  ///< on every axial force
};

/// Diameters are in mm.
struct Pile {
  double force;     ///< as in the analysis file
  std::int16_t Dc;  ///< what the rock needs
  std::int16_t Dd;  ///< the next multiple of 100 strictly above Dc, and at least 800
  std::int32_t Ds;  ///< what the pile body needs
};

struct PileSchedule {
  PileParameters parameters;
  std::vector<Pile> columns;
  std::vector<Pile> wallColumns;
};

/// Throws CalculationError, naming the parameter or else the member that is at fault.
PileSchedule sizePiles(const MemberForces& forces, const PileParameters& parameters);

}  // namespace ostrane
