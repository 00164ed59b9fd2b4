/*
 * Stores culprit and complaint as one sentence, plus the length at which to split it again.
 */
#include "numbers/calculation_error.h"

#include <string>

namespace ostrane {

CalculationError::CalculationError(std::string_view complaint) : CalculationError({}, complaint) {}

CalculationError::CalculationError(Quantity culprit, std::string_view complaint)
    : std::runtime_error(std::string(culprit.name).append(complaint)),
      culpritLength_(culprit.name.size()) {}

// The length counts bytes, not characters. The view points into the error's own text.
Quantity CalculationError::culprit() const { return {{what(), culpritLength_}}; }

std::string_view CalculationError::complaint() const { return what() + culpritLength_; }

}  // namespace ostrane
