// 斜截面子程序: stirrups of a rectangular beam.
#pragma once

#include <cstdint>

#include "materials/materials.h"
#include "member_design/section.h"

namespace ostrane {

enum class ShearStatus : std::int16_t {
  stirrupsComputed = 0,
  sectionTooSmall = 1,  ///< V is above what the section may carry, whatever its stirrups
  detailingOnly = 2,    ///< the concrete alone carries V
};

/// The area Asv, mm², of all legs of one stirrup at the spacing s, for the shear force V, kN:
/// Asv = (V − 0.7 ft b h0) s / (1.25 fyv h0). Asv is written only with stirrupsComputed.
/// Lengths are in mm. Throws CalculationError for an unlisted material, b = 0 or h0 ≤ 0.
void stirrupDesign(ConcreteGrade grade, SteelKind kind, std::int32_t b, std::int32_t h,
                   std::int32_t as, double V, double& Asv, std::int32_t s, ShearStatus& status);

}  // namespace ostrane
