// 预埋件: the straight anchor bars of a steel plate cast into concrete.
#pragma once

#include <cstdint>
#include <string>

#include "materials/materials.h"

namespace ostrane {

namespace quantity {
inline constexpr Quantity leverArm{"最外层锚筋中心线间距"};
inline constexpr Quantity anchorLayers{"锚筋层数"};
}  // namespace quantity

/// The row factor αr.
inline constexpr Choice<float> anchorLayers[] = {{"两层", 1.0F}, {"三层", 0.9F}, {"四层", 0.85F}};

struct EmbeddedPlate {
  bool tension;  ///< N pulls the plate off; otherwise it presses it on
  float d;       ///< bar diameter, mm
  float t;       ///< plate thickness, mm
  float V, N;    ///< shear and normal force, kN
  float M;       ///< kN·m
  std::string layers;
  float z;  ///< between the outermost rows of bars, mm
  std::string grade, steel;
};

/// Total area of the anchor bars, mm²: the larger of the areas with and without the shear term.
/// αv is not capped at 0.7, and under compression V − 0.3 N and M − 0.4 N z keep their signs.
/// Throws CalculationError for a choice that no table holds, a zero divisor or a huge result.
std::int32_t embeddedPlateAnchorArea(const EmbeddedPlate& plate);

}  // namespace ostrane
