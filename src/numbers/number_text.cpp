#include "numbers/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "numbers/arithmetic.h"

namespace ostrane {
namespace {

constexpr int smallestExponentWrittenOut = -15;

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t";
  text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
  return text.substr(0, text.find_last_not_of(blanks) + 1);
}

/// Takes a leading sign off the text, and tells whether it was a minus.
bool takeSign(std::string_view& text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  return negative;
}

/// The value of a well-formed exponent, held at a size that no run of digits can offset.
long long exponentOf(std::string_view text) {
  const bool negative = takeSign(text);
  long long value = 0;
  for (const char digit : text) value = std::min(value * 10 + (digit - '0'), 1LL << 48);
  return negative ? -value : value;
}

/// For an unsigned number that no double holds: whether it is too small rather than too large.
bool isTiny(std::string_view number) {
  const auto mantissa = number.substr(0, number.find_first_of("eE"));
  const auto exponent = number.substr(std::min(mantissa.size() + 1, number.size()));
  const auto point = static_cast<long long>(std::min(mantissa.find('.'), mantissa.size()));
  const auto firstDigit = static_cast<long long>(mantissa.find_first_not_of("0."));
  return point - firstDigit + exponentOf(exponent) < 0;
}

/// Writes out d.ddd × 10^exponent, given the digits alone.
std::string writtenOut(std::string digits, int exponent) {
  if (exponent < 0) return "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  const auto wholeDigits = static_cast<size_t>(exponent) + 1;
  if (digits.size() > wholeDigits) return digits.insert(wholeDigits, 1, '.');
  return digits.append(wholeDigits - digits.size(), '0');
}

std::string withSignificantDigits(double value, int count) {
  if (checked(value) == 0) return "0";

  std::array<char, 32> buffer{};
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(value),
                                     std::chars_format::scientific, count - 1);
  const std::string_view scientific(buffer.data(), written.ptr);  // d.ddde+dd
  const auto mantissa = scientific.substr(0, scientific.find('e'));
  const auto exponentText = scientific.substr(mantissa.size() + 1);
  const auto exponent = static_cast<int>(exponentOf(exponentText));

  std::string digits(mantissa.substr(0, mantissa.find_last_not_of('0') + 1));
  digits.erase(1, 1);  // the point

  const std::string sign = value < 0 ? "-" : "";
  if (exponent >= smallestExponentWrittenOut && exponent < count) {
    return sign + writtenOut(digits, exponent);
  }
  return sign + writtenOut(digits, 0) + 'E' + std::string(exponentText);
}

}  // namespace

double readNumber(std::string_view text, Quantity quantity) {
  text = trimmed(text);
  if (text.empty()) throw CalculationError(quantity, "不能为空");
  const bool negative = takeSign(text);

  double value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars alone would also accept "inf", "nan" and a second sign.
  if (text.find_first_of("0123456789.") != 0 || stop != end) {
    throw CalculationError(quantity, "不是有效的数字");
  }
  if (error == std::errc::result_out_of_range) value = isTiny(text) ? 0 : HUGE_VAL;
  return checked(negative ? -value : value, quantity);
}

float readSingle(std::string_view text, Quantity quantity) {
  return toSingle(readNumber(text, quantity), quantity);
}

std::string numberText(double value) { return withSignificantDigits(value, 15); }
std::string numberText(float value) { return withSignificantDigits(value, 7); }
std::string numberText(int value) { return std::to_string(value); }

}  // namespace ostrane
