/*
 * Checks flexure design against the capacity calculation by feeding the steel of one into the
 * other, then pins down the point where a section becomes over-reinforced. Both functions report
 * that state by overwriting the steel kind they are given.
 */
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
          // Separate copies, because each call may change its own; the loop's steel must survive
          // for the next moment.
          SteelKind designed = steel, checked = steel;
          double As = -1, Mu = 0;
          flexureDesign(M, grade, b, 600, designed, 40, As, bf, hf, AsPrime, 35);
          if (designed == overReinforced) break;
          flexureCapacity(0, grade, 250, 600, checked, 40, As, bf, hf, AsPrime, 35, Mu);
          ASSERT_NEAR(Mu, M, 1e-9);
          ASSERT_EQ(checked, designed);
        }
        // Guards against a design that gives up at once, which would leave the loop with nothing
        // checked.
        EXPECT_GT(M, 200);
      }
    }
  }
}

TEST(Flexure, StrongerConcreteOrSteelHasAShallowerBalancedZone) {
  const struct {
    const char* grade;
    SteelKind steel;
    double alpha1fc, fy, xiB;
  } cases[] = {{"C20", 1, 9.6, 210, 0.613953488372093},
               {"C20", 2, 9.6, 300, 0.55},
               {"C20", 3, 9.6, 360, 0.517647058823529},
               {"C55", 2, 0.99 * 25.3, 300, 0.540526315789474},
               {"C80", 2, 0.94 * 35.9, 300, 0.493333333333333}};
  for (const auto& [grade, steel, alpha1fc, fy, xiB] : cases) {
    SCOPED_TRACE(testing::Message() << grade << ' ' << steel);
    // Steel that exactly balances the concrete, with 515 as the depth 550 less 35. For C20 and
    // kind 1 this is 9.6 * 200 * 0.61395 * 515 / 210, about 2890.8. A millionth more must tip the
    // section over, leaving Mu at its -1.
    const double balancedSteel = alpha1fc * 200 * xiB * 515 / fy;
    for (const double excess : {-1e-6, 1e-6}) {
      SteelKind kind = steel;
      double Mu = -1;
      flexureCapacity(0, grade, 200, 550, kind, 35, balancedSteel + excess, 200, 0, 0, 35, Mu);
      EXPECT_EQ(kind, excess > 0 ? overReinforced : steel);
      EXPECT_EQ(Mu == -1, excess > 0);
    }
  }
}

}  // namespace
}  // namespace ostrane
