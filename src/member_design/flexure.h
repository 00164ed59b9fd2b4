// 正截面子程序: bending of rectangular, T and I sections.
//
// Lengths are in mm, areas in mm² and moments in kN·m. The section has a web b × h and a
// compression flange bf × hf; a rectangle has bf = b and hf = 0. The tension steel As lies `as`
// from the tension face, the compression steel AsPrime lies asPrime from the compression face.
// Neither a minimum steel ratio nor the sign of an input is checked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "materials/materials.h"
#include "member_design/section.h"

namespace ostrane {

namespace quantity {
inline constexpr Quantity flangeWidth{"翼缘宽度"};
}

/// What the two procedures may write over their `kind` argument.
enum FlexureStatus : SteelKind {
  overReinforced = 5,          ///< x > ξb h0: there is no result
  shallowCompressionZone = 6,  ///< x < 2 as′: moments were taken about the compression steel
};

/// as′ of every section that the calculators pass.
inline constexpr std::int32_t compressionSteelDepth = 35;

/// The tension steel As that the moment M needs; 0 if over-reinforced. Where the flange alone
/// holds the compression zone, b is replaced by bf.
/// Throws CalculationError for an unlisted material, a zero width or a number out of range.
void flexureDesign(double M, ConcreteGrade grade, std::int32_t& b, std::int32_t h, SteelKind& kind,
                   std::int32_t as, double& As, std::int32_t bf, std::int32_t hf, double AsPrime,
                   std::int32_t asPrime);

/// The moment Mu that the section carries; left alone if over-reinforced. M is not read.
/// Fails as flexureDesign does.
void flexureCapacity(double M, ConcreteGrade grade, std::int32_t b, std::int32_t h, SteelKind& kind,
                     std::int32_t as, double As, std::int32_t bf, std::int32_t hf, double AsPrime,
                     std::int32_t asPrime, double& Mu);

struct FlexureProblem {
  bool design;            ///< find As for M; otherwise find Mu for As
  bool flanged;           ///< bf and hf count
  bool doublyReinforced;  ///< AsPrime counts
  std::string steel;
  double M;
  std::string grade;
  std::int32_t b, h, bf, hf;
  double As, AsPrime;
  std::int32_t as;
};

struct FlexureSolution {
  std::optional<double> answer;  ///< As of a design, Mu of a check; none if over-reinforced
  HandOver handOver;
};

/// Designs or checks a section with the procedures above.
FlexureSolution solveFlexure(const FlexureProblem& problem);

}  // namespace ostrane
