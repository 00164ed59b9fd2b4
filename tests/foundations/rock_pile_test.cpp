/*
 * Checks the socket coefficients against listed values, then checks sizing and capacity against
 * each other: a diameter found for a force must carry that force.
 */
#include "foundations/rock_pile.h"

#include <gtest/gtest.h>

#include <utility>

#include "numbers/number_text.h"

namespace ostrane {
namespace {

TEST(RockPile, CoefficientsRunLinearlyBetweenWholeRatios) {
  // Halfway values are means of their neighbours: 0.4 at ratio 1 and 0.3 at 2 give 0.35 at 1.5.
  // Ratios above 5 keep the values of 5.
  const std::pair<double, const char*> cases[] = {
      {-1, "0 0"},     {0, "0 0.5"},         {0.5, "0.0275 0.45"}, {1.5, "0.0625 0.35"},
      {2, "0.07 0.3"}, {2.5, "0.0675 0.25"}, {3.5, "0.0635 0.15"}, {4.5, "0.0575 0.05"},
      {5, "0.053 0"},  {6, "0.053 0"},
  };
  for (const auto& [r, expected] : cases) {
    const auto [zetaS, zetaP] = socketCoefficients(r);
    EXPECT_EQ(numberText(zetaS) + ' ' + numberText(zetaP), expected) << r;
  }
}

TEST(RockPile, ThePileSizedForAForceCarriesThatForce) {
  for (const auto& grade : safetyGrades) {
    for (const double r : {0.0, 0.7, 1.0, 2.5, 3.2, 4.9, 7.0}) {
      double d = 0;
      rockPileDiameter(4000, d, r, 0, grade.value, 5000);
      const auto capacityOf = [&](std::int16_t diameter) {
        double capacity = 0;
        rockPileCapacity(4000, diameter, r * diameter, 0, grade.value, capacity);
        return capacity;
      };
      // Capacity takes whole millimetres, so the exact diameter is bracketed: cut down it carries
      // at most 5000, one millimetre more at least 5000.
      EXPECT_LE(capacityOf(static_cast<std::int16_t>(d * 1000)), 5000) << r;
      EXPECT_GE(capacityOf(static_cast<std::int16_t>(d * 1000 + 1)), 5000) << r;
    }
  }
}

}  // namespace
}  // namespace ostrane
