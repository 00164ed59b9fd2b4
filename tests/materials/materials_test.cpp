/*
 * Checks the concrete table against formulas, then how the lookups treat names they do not know,
 * then the factors for high-strength concrete. The lookups that fill references leave them
 * untouched on an unlisted grade, while concreteOf and steelOf throw.
 */
#include "materials/materials.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "numbers/number_text.h"

namespace ostrane {
namespace {

// The code derives its tables from the cube strength, so a mistyped entry shows up here.
TEST(Materials, ConcreteTableFollowsFromTheCubeStrength) {
  // The rows must run from 15 in steps of 5. Ending at 85 proves that there are 14 of them and
  // that the last is 80.
  double cube = 15;
  for (const auto& row : concreteGrades) {
    SCOPED_TRACE(row.name);
    const Concrete concrete = concreteOf(row.name);
    const double prismRatio = 0.76 + 0.002 * std::max(cube - 50, 0.0);
    const double brittleness = 1 - 0.13 / 40 * std::max(cube - 40, 0.0);
    EXPECT_EQ(concreteGradeNumberOf(row.name), cube);
    // For C80 the prism ratio is 0.82 and the brittleness factor 0.87, so fc comes to about 35.87;
    // the tolerance leaves room for a table rounded to one decimal.
    EXPECT_NEAR(concrete.fc, 0.88 * prismRatio * brittleness * cube / 1.4, 0.06);
    EXPECT_NEAR(concrete.ft, concrete.ftk / 1.4, 0.008);
    EXPECT_NEAR(concrete.Ec, 1e5 / (2.2 + 34.7 / cube), 300);
    cube += 5;
  }
  EXPECT_EQ(cube, 85);
}

TEST(Materials, AnUnlistedGradeLeavesTheLookupsAloneAndStopsACalculation) {
  for (const char* grade : {"c30", " C30", "C30 ", "C33", "C85", ""}) {
    ConcreteValues values{1, 2, 3, 4};
    concreteDesignValues(grade, values.fc, values.ft, values.Ec);
    concreteCharacteristicTensile(grade, values.ftk);
    EXPECT_TRUE(values.fc == 1 && values.ft == 2 && values.Ec == 3 && values.ftk == 4) << grade;
    EXPECT_THROW(concreteOf(grade), CalculationError) << grade;
  }
  for (const SteelKind kind : {steelKindOf("hrb335"), steelKindOf(""), 4}) {
    Steel steel{1, 2};
    steelDesignValues(kind, steel.fy, steel.Es);
    EXPECT_TRUE(steel.fy == 1 && steel.Es == 2) << kind;
    EXPECT_THROW(steelOf(kind), CalculationError) << kind;
  }
}

TEST(Materials, HighStrengthFactorsReadTheSecondAndThirdCharacters) {
  const auto factorsOf = [](const char* grade) {
    double beta1 = 0, alpha1 = 0, betaC = 0;
    highStrengthConcreteFactors(grade, beta1, alpha1, betaC);
    return numberText(beta1) + ' ' + numberText(alpha1) + ' ' + numberText(betaC);
  };
  // Only two characters count, so C100 is read as 10 and gets the factors of ordinary concrete,
  // and C85 simply continues the slope. A character may take several bytes, as in the 砼 of 砼60.
  const std::pair<const char*, const char*> cases[] = {
      {"C50", "0.8 1 1"},
      {"C55", "0.79 0.99 0.966666666666667"},
      {"C80", "0.74 0.94 0.8"},
      {"C85", "0.73 0.93 0.766666666666667"},
      {"砼60", "0.78 0.98 0.933333333333333"},
      {"C100", "0.8 1 1"},
  };
  for (const auto& [grade, factors] : cases) EXPECT_EQ(factorsOf(grade), factors) << grade;
  for (const char* grade : {"C", "CXX", "C2a", " C30"}) {
    EXPECT_THROW(factorsOf(grade), CalculationError) << grade;
  }
}

}  // namespace
}  // namespace ostrane
