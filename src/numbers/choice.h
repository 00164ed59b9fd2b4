// Tables whose key is a text that the user picks from a list, or types.
#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

#include "numbers/calculation_error.h"

namespace ostrane {

template <typename Value>
struct Choice {
  std::string_view name;
  Value value;
};

/// The row whose name is exactly this text, or null.
template <typename Table>
auto findChoice(const Table& table, std::string_view name) {
  const auto row = std::ranges::find(table, name, [](const auto& each) { return each.name; });
  return row == std::end(table) ? nullptr : &*row;
}

[[noreturn]] inline void refuseUnlisted(Quantity quantity) {
  throw CalculationError(quantity, "不是列表中的选项");
}

/// The value of the row of this name. Throws CalculationError if there is none.
template <typename Table>
auto chosen(const Table& table, std::string_view name, Quantity quantity) {
  const auto* row = findChoice(table, name);
  if (!row) refuseUnlisted(quantity);
  return row->value;
}

}  // namespace ostrane
