/*
 * Checks numbers before they are used or narrowed, and reports a bad one as a CalculationError
 * naming its quantity. The range test sits in narrowed(), through which the other guards and
 * conversions pass directly or indirectly.
 */
#include "numbers/arithmetic.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace ostrane {
namespace {

static_assert(std::numeric_limits<double>::is_iec559 && FLT_EVAL_METHOD == 0,
              "The digits shown depend on IEEE arithmetic without extended precision");

template <typename Number>
Number narrowed(double value, Quantity quantity) {
  using Limits = std::numeric_limits<Number>;
  // The limits are those of the target type: 1e39 is a finite double but exceeds the largest
  // float, so toSingle() refuses it.
  const bool fits = value >= Limits::lowest() && value <= Limits::max();  // false for NaN
  if (!fits) throw CalculationError(quantity, "超出范围");
  return static_cast<Number>(value);
}

}  // namespace

void requireNonZero(double value, Quantity quantity) {
  // checked() goes first because a NaN compares false with everything and would slip through the
  // comparison with zero.
  if (checked(value, quantity) == 0) throw CalculationError(quantity, "不能为零");
}

void requirePositive(double value, Quantity quantity) {
  if (checked(value, quantity) <= 0) throw CalculationError(quantity, "必须大于零");
}

void requireNotNegative(double value, Quantity quantity) {
  if (checked(value, quantity) < 0) throw CalculationError(quantity, "不能为负数");
}

double checked(double value, Quantity quantity) { return narrowed<double>(value, quantity); }

double divisor(double value, Quantity quantity) {
  requireNonZero(value, quantity);
  return value;
}

double squareRoot(double value) {
  requireNotNegative(value, {"公式中的被开方数"});
  return std::sqrt(value);
}

float toSingle(double value, Quantity quantity) { return narrowed<float>(value, quantity); }

std::int32_t toInt32(double value, Quantity quantity) {
  return narrowed<std::int32_t>(std::nearbyint(value), quantity);
}

std::int16_t toInt16(double value, Quantity quantity) {
  // Rounding precedes the range test: 32767.4 becomes 32767 and fits, while 32767.5 becomes 32768
  // and is refused.
  return narrowed<std::int16_t>(std::nearbyint(value), quantity);
}

}  // namespace ostrane
