/*
 * Looks up concrete and steel values by grade and derives the factors for high-strength concrete.
 * The plain lookups signal a missing row only by leaving their outputs alone. concreteOf and
 * steelOf build on that: they start from zeros, and a strength still at zero means an unknown
 * grade, which they refuse.
 */
#include "materials/materials.h"

#include <iterator>
#include <string>

#include "numbers/number_text.h"

namespace ostrane {
namespace {

/// By SteelKind, from 1.
constexpr Steel steels[] = {{210, 210000}, {300, 200000}, {360, 200000}};

// Continuation bytes of UTF-8 have the form 10xxxxxx; other bytes begin a character.
bool startsCharacter(char utf8Byte) { return (utf8Byte & 0xC0) != 0x80; }

}  // namespace

void concreteDesignValues(ConcreteGrade grade, double& fc, double& ft, double& Ec) {
  if (const auto* row = findChoice(concreteGrades, grade)) {
    fc = row->value.fc;
    ft = row->value.ft;
    Ec = row->value.Ec;
  }
}

void concreteCharacteristicTensile(ConcreteGrade grade, float& ftk) {
  if (const auto* row = findChoice(concreteGrades, grade)) ftk = row->value.ftk;
}

void steelDesignValues(SteelKind kind, double& fy, double& Es) {
  // Kinds start at 1 and array positions at 0, so kind 0, which stands for none, has to stop here.
  if (kind < 1 || kind > std::ssize(steels)) return;
  fy = steels[kind - 1].fy;
  Es = steels[kind - 1].Es;
}

SteelKind steelKindOf(SteelGrade grade) {
  const auto* row = findChoice(steelGrades, grade);
  return row ? row->value : 0;
}

ConcreteGradeNumber concreteGradeNumberOf(ConcreteGrade grade) {
  std::string number;
  int position = 0;
  for (const char byte : grade) {
    // Characters are counted, not bytes: C30 gives 30, and a first character of several bytes
    // still counts as one.
    if (startsCharacter(byte)) ++position;
    if (position == 2 || position == 3) number += byte;
  }
  if (number.empty()) refuseUnlisted(quantity::concreteGrade);
  return readNumber(number, quantity::concreteGrade);
}

void highStrengthConcreteFactors(ConcreteGrade grade, double& beta1, double& alpha1,
                                 double& betaC) {
  const double n = concreteGradeNumberOf(grade);
  const auto falling = [n](double atC50, double atC80) {
    // For C65, beta1 = 0.8 − 0.06 / 30 × 15 = 0.77.
    return n > 50 ? atC50 - (atC50 - atC80) / 30 * (n - 50) : atC50;
  };
  beta1 = falling(0.8, 0.74);
  alpha1 = falling(1, 0.94);
  betaC = falling(1, 0.8);
}

Concrete concreteOf(ConcreteGrade grade) {
  Concrete concrete{};
  concreteDesignValues(grade, concrete.fc, concrete.ft, concrete.Ec);
  if (concrete.fc == 0) refuseUnlisted(quantity::concreteGrade);
  concreteCharacteristicTensile(grade, concrete.ftk);
  highStrengthConcreteFactors(grade, concrete.beta1, concrete.alpha1, concrete.betaC);
  return concrete;
}

Steel steelOf(SteelKind kind, Quantity culprit) {
  Steel steel{};
  steelDesignValues(kind, steel.fy, steel.Es);
  if (steel.fy == 0) refuseUnlisted(culprit);
  return steel;
}

}  // namespace ostrane
