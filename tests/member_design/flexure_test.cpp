#include "member_design/flexure.h"

#include <gtest/gtest.h>

namespace ostrane {
namespace {

TEST(Flexure, TheSteelDesignedForAMomentCarriesThatMoment) {
  const struct {
    const char* what;
    std::int32_t bf, hf;
    double AsPrime;
  } sections[] = {
      {"rectangle", 250, 0, 0},
      {"T", 600, 100, 0},
      {"doubly reinforced", 250, 0, 600},
      {"doubly reinforced T", 600, 100, 600},
  };
  for (const auto& [what, bf, hf, AsPrime] : sections) {
    for (const char* grade : {"C20", "C50", "C80"}) {
      for (const SteelKind steel : {1, 2, 3}) {
        // Up through the shallow, flange and web cases, until the section is over-reinforced.
        int M = 20;
        for (;; M += 20) {
          SCOPED_TRACE(testing::Message() << what << ' ' << grade << ' ' << steel << " M=" << M);
          std::int32_t b = 250;
          SteelKind designed = steel, checked = steel;
          double As = -1, Mu = 0;
          flexureDesign(M, grade, b, 600, designed, 40, As, bf, hf, AsPrime, 35);
          if (designed == overReinforced) break;
          flexureCapacity(0, grade, 250, 600, checked, 40, As, bf, hf, AsPrime, 35, Mu);
          ASSERT_NEAR(Mu, M, 1e-9);
          ASSERT_EQ(checked, designed);
        }
        EXPECT_GT(M, 200);
      }
    }
  }
}

TEST(Flexure, HighStrengthConcreteHasAShallowerBalancedZone) {
  const struct {
    const char* grade;
    double alpha1fc, xiB;
  } cases[] = {{"C20", 9.6, 0.55},
               {"C55", 0.99 * 25.3, 0.540526315789474},
               {"C80", 0.94 * 35.9, 0.493333333333333}};
  for (const auto& [grade, alpha1fc, xiB] : cases) {
    const double balancedSteel = alpha1fc * 200 * xiB * 515 / 300;
    for (const double excess : {-1e-6, 1e-6}) {
      SteelKind kind = 2;
      double Mu = -1;
      flexureCapacity(0, grade, 200, 550, kind, 35, balancedSteel + excess, 200, 0, 0, 35, Mu);
      EXPECT_EQ(kind, excess > 0 ? overReinforced : 2) << grade;
      EXPECT_EQ(Mu == -1, excess > 0) << grade;
    }
  }
}

}  // namespace
}  // namespace ostrane
