// Text to number and back, the same under every locale.
#pragma once

#include <string>
#include <string_view>

#include "numbers/calculation_error.h"

namespace ostrane {

/// Reads the whole text as one decimal number, such as "-12", ".5" or "5.6E+13", with blanks
/// allowed around it. Throws CalculationError for anything else, and for a number too large.
double readNumber(std::string_view text, Quantity quantity);

/// The same, rounded to single precision.
float readSingle(std::string_view text, Quantity quantity);

/// Up to 15 significant digits of a double or 7 of a float, without trailing zeros: "0.00005",
/// "230.625". The form "5.675328E+13" serves once the whole part needs more digits than that, and
/// below 1E-15. Throws CalculationError for an infinity or a NaN.
std::string numberText(double value);
std::string numberText(float value);
std::string numberText(int value);

}  // namespace ostrane
