// 正常使用极限状态: crack width and deflection of a rectangular section.
//
// Lengths are in mm, areas in mm², stresses in N/mm² and moments in kN·m. Each step is worked in
// double precision and stored in single. Everything here throws CalculationError for a zero
// divisor or a number out of range.
#pragma once

#include <cstdint>
#include <string>

#include "materials/materials.h"
#include "member_design/section.h"

namespace ostrane {

namespace quantity {
inline constexpr Quantity characteristicMoment{"弯矩标准值"};
inline constexpr Quantity memberType{"构件类型"};
inline constexpr Quantity barSurface{"钢筋类别"};
inline constexpr Quantity span{"梁跨度"};
}  // namespace quantity

using MemberType = std::string;  ///< a name in memberTypes
using BarSurface = std::string;  ///< a name in barSurfaces

/// The member factor αcr.
inline constexpr Choice<float> memberTypes[] = {
    {"受弯、偏心受压", 2.1F}, {"偏心受拉", 2.4F}, {"轴心受拉", 2.7F}};

/// The bond factor ν.
inline constexpr Choice<float> barSurfaces[] = {{"光面钢筋", 0.7F}, {"带肋钢筋", 1.0F}};

/// wMax = αcr ψ σsk / Es × (1.9 c + 0.08 d / ν / ρte), to three decimals, with ρte taken on
/// 0.5 b h0. The cover c is brought within 20 … 65 and written back.
void crackWidth(float alphaCr, float ftk, float d, float nu, float b, float h0, float Mk, float As,
                double Es, float& wMax, float& c);

struct CrackedMember {
  std::string grade;
  float b, h0;
  std::string steel;
  float d, Mk;
  MemberType memberType;
  BarSurface barSurface;
  float As, c;
};

/// crackWidth with its factors looked up. Also throws for a choice that no table holds.
float crackWidthOf(const CrackedMember& member);

enum class SupportCondition : std::int32_t {
  cantilever = 1,
  simplySupported = 2,
  proppedCantilever = 3,
  fixedEnds = 4,
};

/// The largest moments under the dead load gk and the live load qk, kN/m, over the span L, in
/// metres. A support condition other than the four writes nothing.
void supportMoments(float gk, float qk, float L, SupportCondition support, float& Mg, float& Mq);

/// Bs = Es As h0² / (1.15 ψ + 0.2 + 6 αE ρ), N·mm².
void shortTermStiffness(float As, float as, float b, float h0, double Es, double Ec, float ftk,
                        float Mk, float& Bs);

struct LoadedBeam {
  std::string grade, steel;
  float b, h, as, As;
  float L;       ///< span, mm
  float gk, qk;  ///< uniform dead and live load, kN/m
  float psiQ;    ///< quasi-permanent share of the live load
  SupportCondition support;
};

struct Deflection {
  float Bs;  ///< short-term stiffness, N·mm²
  float B;   ///< long-term stiffness, N·mm², with θ = 2
  float f;   ///< to four decimals
};

/// Also throws for an unlisted material.
Deflection beamDeflection(const LoadedBeam& beam);

}  // namespace ostrane
