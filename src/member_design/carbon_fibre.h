// 碳纤维加固: strengthening a rectangular beam with bonded carbon-fibre sheet.
//
// Lengths are in mm, areas in mm², stresses in N/mm² and moments in kN·m. Everything here throws
// CalculationError for a choice that no table holds, a zero divisor or a number out of range.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "materials/materials.h"
#include "member_design/section.h"

namespace ostrane {

namespace quantity {
inline constexpr Quantity fibreStrength{"碳纤维抗拉强度"};
inline constexpr Quantity fibreModulus{"碳纤维弹性模量"};
inline constexpr Quantity plyThickness{"碳纤维片材厚度"};
inline constexpr Quantity stirrupGrade{"箍筋级别"};
inline constexpr Quantity bondingForm{"加固形式"};
inline constexpr Quantity stripWidth{"碳纤维条带宽度"};
}  // namespace quantity

struct FibreSheet {
  double ffk;                ///< characteristic tensile strength
  double Ef;                 ///< elastic modulus
  double n;                  ///< plies
  double t;                  ///< thickness of one ply
  std::optional<double> Af;  ///< area; without one, the area equal to the missing steel is used
};

/// The area of n plies of thickness t across the width b.
double fibreArea(double t, double n, double b);

struct BeamShortOfSteel {
  double M0;  ///< the moment that acts while the sheet is bonded
  std::string steel, grade;
  double AsProvided;
  std::int32_t b, h;
  double AsRequired;
  double AsPrime;  ///< compression steel
  FibreSheet sheet;
  std::int32_t as;
};

/// The sheet that is as strong as the missing steel.
struct EquivalentSheet {
  double area;
  double plies;  ///< not rounded
};

struct FlexuralStrengthening {
  double lagStrain;                           ///< εi, to five decimals
  std::optional<EquivalentSheet> equivalent;  ///< none if the sheet's area was given
  double fibreStrain;                         ///< at Mu, to three decimals; may exceed the limit
  double Mu;                                  ///< what the strengthened beam carries
  std::optional<double> Md;  ///< what AsRequired would carry; none if that is over-reinforced
};

FlexuralStrengthening flexuralStrengthening(const BeamShortOfSteel& beam);

using BondingForm = std::string;  ///< a name in bondingForms

/// The factor ψ on the strips' strength.
inline constexpr Choice<double> bondingForms[] = {
    {"封闭粘贴", 1.0}, {"U形粘贴", 0.85}, {"侧面粘贴", 0.7}};

struct FibreStrips {
  double wf;  ///< width
  double sf;  ///< clear gap
  double t;   ///< thickness of one ply
};

struct BeamShortOfStirrups {
  std::int32_t h, as;
  std::string steel;
  double AsvRequired, AsvProvided;  ///< per metre of beam
  std::optional<double> a;          ///< from the support to a concentrated load, if there is one
  double ffk, Ef;
  BondingForm bondingForm;
  FibreStrips strips;
};

struct ShearStrengthening {
  float V;   ///< the shear that the strips carry, N
  float qf;  ///< sheet area per mm of beam
  FibreStrips strips;

  float kilonewtons() const { return V / 1000; }

  /// nf, not rounded. It fails on its own: V and qf hold even for strips that make no sense.
  double plies() const;
};

ShearStrengthening shearStrengthening(const BeamShortOfStirrups& beam);

}  // namespace ostrane
