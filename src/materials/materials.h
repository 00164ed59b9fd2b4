// 常用材料强度: the material values of GB50010-2002. Strengths and moduli are in N/mm².
// Grade texts are matched exactly: "c30" and "C30 " are not grades.
#pragma once

#include <cstdint>
#include <string_view>

#include "numbers/calculation_error.h"
#include "numbers/choice.h"

namespace ostrane {

namespace quantity {
inline constexpr Quantity concreteGrade{"混凝土强度等级"};
inline constexpr Quantity steelGrade{"钢筋级别"};
inline constexpr Quantity barDiameter{"钢筋直径"};
}  // namespace quantity

using ConcreteGrade = std::string_view;  ///< "C15", "C20", … "C80"
using ConcreteGradeNumber = double;      ///< 15, 20, … 80
using SteelGrade = std::string_view;     ///< a name in steelGrades
using SteelKind = std::int32_t;          ///< a value in steelGrades, or 0 for none

struct ConcreteValues {
  double fc;  ///< design compressive strength
  double ft;  ///< design tensile strength
  double Ec;  ///< elastic modulus
  float ftk;  ///< characteristic tensile strength
};

/// Tables 4.1.3 to 4.1.5.
inline constexpr Choice<ConcreteValues> concreteGrades[] = {
    {"C15", {7.2, 0.91, 22000, 1.27F}},  {"C20", {9.6, 1.10, 25500, 1.54F}},
    {"C25", {11.9, 1.27, 28000, 1.78F}}, {"C30", {14.3, 1.43, 30000, 2.01F}},
    {"C35", {16.7, 1.57, 31500, 2.20F}}, {"C40", {19.1, 1.71, 32500, 2.39F}},
    {"C45", {21.1, 1.80, 33500, 2.51F}}, {"C50", {23.1, 1.89, 34500, 2.64F}},
    {"C55", {25.3, 1.96, 35500, 2.74F}}, {"C60", {27.5, 2.04, 36000, 2.85F}},
    {"C65", {29.7, 2.09, 36500, 2.93F}}, {"C70", {31.8, 2.14, 37000, 2.99F}},
    {"C75", {33.8, 2.18, 37500, 3.05F}}, {"C80", {35.9, 2.22, 38000, 3.11F}},
};

inline constexpr Choice<SteelKind> steelGrades[] = {
    {"HPB235", 1}, {"HRB335", 2}, {"HRB400", 3}, {"RRB400", 3}};

// The plain lookups. A key that has no row leaves the outputs as they were.

void concreteDesignValues(ConcreteGrade grade, double& fc, double& ft, double& Ec);
void concreteCharacteristicTensile(ConcreteGrade grade, float& ftk);
void steelDesignValues(SteelKind kind, double& fy, double& Es);

/// 0 for a text that is not a steel grade.
SteelKind steelKindOf(SteelGrade grade);

/// The number in the second and third characters. Throws CalculationError if they hold none.
ConcreteGradeNumber concreteGradeNumberOf(ConcreteGrade grade);

/// The stress-block factors β1 and α1 and the strength factor βc: 0.8, 1 and 1 up to C50, falling
/// linearly to 0.74, 0.94 and 0.8 at C80. Fails as concreteGradeNumberOf does.
void highStrengthConcreteFactors(ConcreteGrade grade, double& beta1, double& alpha1, double& betaC);

// What the calculations use: all the values of a material, or a CalculationError.

struct Concrete : ConcreteValues {
  double beta1;
  double alpha1;
  double betaC;
};

struct Steel {
  double fy;  ///< design tensile strength
  double Es;  ///< elastic modulus
};

Concrete concreteOf(ConcreteGrade grade);
Steel steelOf(SteelKind kind, Quantity culprit = quantity::steelGrade);

}  // namespace ostrane
