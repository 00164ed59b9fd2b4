// 锚固长度: the anchorage length of a bar, wire or strand in tension.
#pragma once

#include <string>

#include "detailing/seismic_grade.h"
#include "materials/materials.h"

namespace ostrane {

namespace quantity {
inline constexpr Quantity barType{"钢筋类型"};
}

using BarType = std::string;  ///< a name in barTypes

/// The shape factor α.
inline constexpr Choice<double> barTypes[] = {
    {"光面钢筋", 0.16},   {"带肋钢筋", 0.14},   {"刻痕钢丝", 0.19},
    {"螺旋肋钢丝", 0.13}, {"三股钢绞线", 0.16}, {"七股钢绞线", 0.17},
};

/// The seismic factor ζ.
inline constexpr Choice<double> anchorageSeismicFactors[] = {
    {"四级", 1.0}, {"三级", 1.05}, {"二级", 1.15}, {"一级", 1.15}};

struct AnchorageCorrections {
  bool epoxyCoated;  ///< × 1.25
  bool slipFormed;   ///< × 1.1
  bool thickCover;   ///< more than 3 d, × 0.8
  bool mechanical;   ///< × 0.7
};

struct AnchoredBar {
  std::string steel, grade;
  BarType barType;
  std::string seismicGrade;
  AnchorageCorrections corrections;
  double d;  ///< mm
  double r;  ///< steel required over steel provided
};

struct Anchorage {
  double coefficient;  ///< la / d
  double length;       ///< la, mm
};

/// la = ζ k r α fy / ft × d, and 10 % more for d above 25 mm. ft is not capped at that of C40.
/// Throws CalculationError for a choice that no table holds.
Anchorage anchorageLength(const AnchoredBar& bar);

}  // namespace ostrane
