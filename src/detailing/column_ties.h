// 构造计算子程序: the volumetric tie ratio of a rectangular column in a seismic frame.
#pragma once

#include <cstdint>
#include <string>

#include "detailing/seismic_grade.h"
#include "materials/materials.h"

namespace ostrane {

namespace quantity {
inline constexpr Quantity axialRatio{"轴压比"};
inline constexpr Quantity tieForm{"箍筋形式"};
inline constexpr Quantity tieStrength{"箍筋强度"};
inline constexpr Quantity tieSpacing{"箍筋间距"};
inline constexpr Quantity columnLength{"柱截面长"};
inline constexpr Quantity columnWidth{"柱截面宽"};
}  // namespace quantity

using TieForm = std::int16_t;  ///< a value in tieForms

inline constexpr Choice<TieForm> tieForms[] = {{"普通箍.复合箍", 1},
                                               {"螺旋箍.复合或连续复合螺旋箍", 2}};

// The keys of the table of λv, each with its place there.
inline constexpr Choice<int> tieSeismicGrades[] = {{"一级", 0}, {"二级", 1}, {"三级", 2}};
inline constexpr Choice<int> axialRatioRows[] = {
    {"<=0.30", 0}, {"<=0.40", 1}, {"<=0.50", 2}, {"<=0.60", 3}, {"<=0.70", 4},
    {"<=0.80", 5}, {"<=0.90", 6}, {"<=1.00", 7}, {"<=1.05", 8},
};

/// ρv = λv fc / fyv, as a fraction and with no lower bound. Strengths are in N/mm².
/// Throws CalculationError for fyv = 0, and where the table has no λv.
void minVolumetricTieRatio(SeismicGrade seismicGrade, TieForm tieForm, std::string_view ratioRow,
                           double fc, float& rhoV, double fyv);

struct TiedColumn {
  std::string seismicGrade, tieForm, ratioRow;
  double fyv;           ///< N/mm²
  std::string grade;    ///< below C35 it counts as C35
  float H, B;           ///< sides of the section, mm
  std::int16_t n1, n2;  ///< legs that run along B, and along H
  float s;              ///< tie spacing, mm
  std::int16_t d;       ///< tie diameter, mm
};

/// Per cent, to two decimals.
struct TieRatios {
  float required;
  float provided;
};

/// Throws CalculationError for a choice that no table holds, a zero spacing, a side that leaves
/// no core, and a ratio above 327.67 %.
TieRatios columnTieRatios(const TiedColumn& column);

}  // namespace ostrane
