// Guards and roundings. Each throws CalculationError rather than let an infinity, a NaN or a
// wrapped whole number travel on, where a later clamp or division could make it look plausible.
#pragma once

#include <cstdint>

#include "numbers/calculation_error.h"

namespace ostrane {

/// π as all the calculators use it. More digits would change their results.
inline constexpr double pi = 3.1415926;

/// Takes the blame when a value is out of range and no single input can.
inline constexpr Quantity intermediateValue{"计算中的数值"};

void requireNonZero(double value, Quantity quantity);
void requirePositive(double value, Quantity quantity);
void requireNotNegative(double value, Quantity quantity);

/// The value itself, if it is finite.
double checked(double value, Quantity quantity = intermediateValue);

/// The value itself, if it is finite and not zero.
double divisor(double value, Quantity quantity = {"公式中的除数"});

/// √value, if the value is finite and not negative.
double squareRoot(double value);

/// The nearest single-precision number, if that is finite.
float toSingle(double value, Quantity quantity = intermediateValue);

/// The nearest whole number, halves going to the even one, if it fits the type.
std::int32_t toInt32(double value, Quantity quantity = intermediateValue);
std::int16_t toInt16(double value, Quantity quantity = intermediateValue);

constexpr double square(double value) { return value * value; }
constexpr double circleArea(double d) { return d * pi * d / 4; }

}  // namespace ostrane
