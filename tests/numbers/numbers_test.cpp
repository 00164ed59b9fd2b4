/*
 * Pins down how text becomes a number, how a number becomes text again, and how results are fitted
 * into narrower types. Most tests walk a table or list of inputs, so a new case is one more row.
 * Input that can't be used has to end in a CalculationError, not in an infinity or a clipped
 * value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "numbers/arithmetic.h"
#include "numbers/number_text.h"

namespace ostrane {
namespace {

constexpr Quantity width{"宽度"};

TEST(ReadNumber, AcceptsDecimalNumbers) {
  // Underflow is accepted as zero: the last row, 400 zeros and then a 1, means 1e-401, far below
  // the smallest double.
  const std::pair<std::string, double> cases[] = {
      {"12", 12},
      {"  -12.5 ", -12.5},
      {"+.5", 0.5},
      {"5.", 5},
      {"007", 7},
      {"5.675328E+13", 5.675328e13},
      {"1e-3", .001},
      {"1e-999", 0},
      {"1e-99999999999999999999", 0},
      {"0." + std::string(400, '0') + "1", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(readNumber(text, width), value) << text;
}

TEST(ReadNumber, RefusesEverythingElse) {
  for (const char* text :
       {"",    " ",     "-",    ".",     "+-1",  "--1",   "- 1",
        "1,5", "1.2.3", "1 2",  "12abc", "1e",   "1e+",   "e5",
        "nan", "inf",   "-inf", "0x10",  "１２", "1e309", "-.1e99999999999999999999"}) {
    EXPECT_THROW(readNumber(text, width), CalculationError) << text;
  }
  // The negative exponent doesn't rescue this one: 400 nines shifted by five places are still
  // about 1e395.
  EXPECT_THROW(readNumber(std::string(400, '9') + "e-5", width), CalculationError);
  // 1e39 fits a double but not a float, which ends near 3.4e38.
  EXPECT_THROW(readSingle("1e39", width), CalculationError);
}

TEST(NumberText, ShowsFifteenDigitsOfADouble) {
  // 0.1 + 0.2 is really 0.30000000000000004, and the fifteenth digit rounds that away. Rounding
  // can also lengthen a number: 999999999999999.9 becomes 1 with fifteen zeros, one digit too many
  // for plain notation.
  const std::pair<double, const char*> cases[] = {
      {-0.0, "0"},
      {-0.5, "-0.5"},
      {1200, "1200"},
      {2.0 / 3, "0.666666666666667"},
      {0.1 + 0.2, "0.3"},
      {0.00005, "0.00005"},
      {1e-15, "0.000000000000001"},
      {9.9e-16, "9.9E-16"},
      {999999999999999, "999999999999999"},
      {999999999999999.9, "1E+15"},
      {-1.5e300, "-1.5E+300"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(numberText(value), text);
}

TEST(NumberText, ShowsSevenDigitsOfASingle) {
  const std::pair<float, const char*> cases[] = {
      {0.02954307F, "0.02954307"},  {9999999.F, "9999999"},  {1e7F, "1E+07"},
      {3.05833e13F, "3.05833E+13"}, {1234566.5F, "1234566"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(numberText(value), text);
}

TEST(Arithmetic, RoundsHalvesToEvenWithinTheType) {
  EXPECT_EQ(toInt32(900.5), 900);
  EXPECT_EQ(toInt32(901.5), 902);
  // The range applies after rounding: this half goes to the even -2147483648, which fits, while
  // 2147483647.5 would go to 2147483648, which doesn't.
  EXPECT_EQ(toInt32(-2147483648.5), -2147483648);
  EXPECT_THROW(toInt32(2147483647.5), CalculationError);
  EXPECT_EQ(toInt16(32767.4), 32767);
  EXPECT_THROW(toInt16(32767.5), CalculationError);
}

TEST(Arithmetic, NothingLetsAnInfinityOrANanThrough) {
  // A NaN compares false with everything, so a plain test such as value <= 0 wouldn't stop it.
  for (const double value : {HUGE_VAL, -HUGE_VAL, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_THROW(requirePositive(value, width), CalculationError);
    EXPECT_THROW(divisor(value), CalculationError);
    EXPECT_THROW(squareRoot(value), CalculationError);
    EXPECT_THROW(toSingle(value), CalculationError);
    EXPECT_THROW(toInt32(value), CalculationError);
    EXPECT_THROW(numberText(value), CalculationError);
  }
}

}  // namespace
}  // namespace ostrane
