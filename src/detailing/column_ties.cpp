/*
 * Finds the tie ratio that a column needs and the one that its ties provide, both in per cent. The
 * required ratio comes from a table of λv, indexed by grade, tie form and axial ratio; the
 * provided one is the volume of the tie legs over the volume of the core. columnTieRatios runs
 * both, and an exception from either leaves no result.
 */
#include "detailing/column_ties.h"

#include <algorithm>

#include "numbers/arithmetic.h"

namespace ostrane {
namespace {

// Marks the places without a value; the lookup must test for it, or it would yield a required
// ratio of zero.
constexpr double none = 0;

/// λv by seismic grade, tie form and axial ratio.
constexpr double TieCharacteristicTable[3][2][9] = {
    {{0.10, 0.11, 0.13, 0.15, 0.17, 0.20, 0.23, none, none},
     {0.08, 0.09, 0.11, 0.13, 0.15, 0.18, 0.21, none, none}},
    {{0.08, 0.09, 0.11, 0.13, 0.15, 0.17, 0.19, 0.22, 0.24},
     {0.06, 0.07, 0.09, 0.11, 0.13, 0.15, 0.17, 0.20, 0.22}},
    {{0.06, 0.07, 0.09, 0.11, 0.13, 0.15, 0.17, 0.20, 0.22},
     {0.05, 0.06, 0.07, 0.09, 0.11, 0.13, 0.15, 0.18, 0.20}},
};

/// The product stays in single precision: widened, 0.00835 would fall just short of its half.
float perCent(float ratio) { return toSingle(toInt16(ratio * 10000, {"配箍率"}) / 100.0); }

/// A side of the concrete core, inside 25 mm of cover and the tie.
double coreSide(double side, std::int16_t d, Quantity culprit) {
  // A side of 500 with 8 mm ties leaves 500 - 50 - 16 = 434.
  const double core = side - 50 - toInt16(2.0 * d, quantity::barDiameter);
  if (core == 0) throw CalculationError(culprit, "扣除保护层和箍筋后为零");
  return core;
}

// Each leg counts as its side less 25 mm. With H = B = 500, three legs each way, d = 8 and s =
// 100, the legs total 2850 mm and the ratio is about 0.0076, which perCent turns into 0.76.
float providedRatio(const TiedColumn& column) {
  requireNonZero(column.s, quantity::tieSpacing);
  const double H = column.H;
  const double B = column.B;
  const double coreH = coreSide(H, column.d, quantity::columnLength);
  const double coreB = coreSide(B, column.d, quantity::columnWidth);
  const double Ad = circleArea(column.d);
  return toSingle(((B - 25) * column.n1 + (H - 25) * column.n2) * Ad / column.s / coreH / coreB);
}

}  // namespace

void minVolumetricTieRatio(SeismicGrade seismicGrade, TieForm tieForm, std::string_view ratioRow,
                           double fc, float& rhoV, double fyv) {
  const int grade = chosen(tieSeismicGrades, seismicGrade, quantity::seismicGrade);
  const int row = chosen(axialRatioRows, ratioRow, quantity::axialRatio);
  if (tieForm != 1 && tieForm != 2) refuseUnlisted(quantity::tieForm);
  requireNonZero(fyv, quantity::tieStrength);

  // Tie forms count from 1 but the table from 0: "二级", form 2 and "<=0.70" read [1][1][4], which
  // is 0.13.
  const double lambdaV = TieCharacteristicTable[grade][tieForm - 1][row];
  if (lambdaV == none) {
    throw CalculationError(quantity::axialRatio,
                           "过大，表中没有此抗震等级在此轴压比下的配箍特征值");
  }
  // Written last, so rhoV keeps its old value whenever a check above throws.
  rhoV = toSingle(lambdaV * fc / fyv);
}

TieRatios columnTieRatios(const TiedColumn& column) {
  const TieForm form = chosen(tieForms, column.tieForm, quantity::tieForm);
  const double fc = std::max(concreteOf(column.grade).fc, concreteOf("C35").fc);
  float rhoV = 0;
  minVolumetricTieRatio(column.seismicGrade, form, column.ratioRow, fc, rhoV, column.fyv);
  return {perCent(rhoV), perCent(providedRatio(column))};
}

}  // namespace ostrane
