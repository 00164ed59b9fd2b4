// 桩基: a single rock-socketed pile. The formulas work in kN, kPa and metres.
#pragma once

#include <cstdint>
#include <string_view>

#include "numbers/choice.h"

namespace ostrane {

namespace quantity {
inline constexpr Quantity rockStrength{"岩石单轴抗压强度"};
inline constexpr Quantity pileDiameter{"桩径"};
inline constexpr Quantity socketRatio{"嵌岩倍数"};
inline constexpr Quantity safetyGrade{"安全等级"};
inline constexpr Quantity axialForce{"轴力"};
}  // namespace quantity

using SafetyGrade = std::int16_t;  ///< a value in safetyGrades, or 0 for none

inline constexpr Choice<SafetyGrade> safetyGrades[] = {{"一级", 1}, {"二级", 2}, {"三级", 3}};

/// 0 for a text that is not a safety grade.
SafetyGrade safetyGradeOf(std::string_view text);

struct SafetyFactors {
  double psi;     ///< on the capacity
  double gamma0;  ///< importance
};

/// Throws CalculationError for a grade other than 1, 2 and 3.
SafetyFactors safetyGradeFactors(SafetyGrade grade);

struct SocketCoefficients {
  double zetaS;  ///< side resistance
  double zetaP;  ///< end bearing
};

/// By the socket depth over the diameter. Both are 0 for a negative ratio.
SocketCoefficients socketCoefficients(double r);

/// capacity = 0.9 ψ (ζs frk U hr + ζp frk A) / γ0, kN, of two half circles joined by a straight
/// part. frk is in kPa, pileDiameter and socketDepth in mm, straightLength in m.
/// Throws CalculationError for a zero diameter or an unknown safety grade.
void rockPileCapacity(double frk, std::int16_t pileDiameter, double socketDepth,
                      double straightLength, SafetyGrade safetyGrade, double& capacity);

/// The same formula solved for the diameter, m, of a round pile; straightLength is not used.
/// axialForce is in kN, compression positive. Throws CalculationError for tension, frk = 0, a
/// negative socket ratio or an unknown safety grade.
void rockPileDiameter(double frk, double& pileDiameter, double socketRatio, double straightLength,
                      SafetyGrade safetyGrade, double axialForce);

double kilopascals(double megapascals);
double millimetres(double metres);

}  // namespace ostrane
