// Any text gives a CalculationError, or a finite number whose own text reads back as it.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "numbers/arithmetic.h"
#include "numbers/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ostrane;
  double value = 0;
  try {
    value = readNumber({reinterpret_cast<const char*>(data), size}, {});
  } catch (const CalculationError&) {
    return 0;
  }

  // At the very top of the range, fifteen digits round up to more than a double holds.
  const std::string text = numberText(value);
  if (std::abs(value) < DBL_MAX * (1 - 1e-14)) {
    if (std::abs(readNumber(text, {}) - value) > std::abs(value) * 1e-14) std::abort();
  }

  try {
    numberText(toSingle(value));
    toInt32(value);
    toInt16(value);
  } catch (const CalculationError&) {
  }
  return 0;
}
