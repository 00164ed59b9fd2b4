#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace ostrane {

/// Something that a calculation can find fault with, under its Chinese name. A window ties its
/// fields to quantities, and so learns which field an error is about.
struct Quantity {
  std::string_view name;

  bool operator==(const Quantity&) const = default;
};

/// The one way in which a calculation fails. what() is a Chinese sentence for the user, in UTF-8.
class CalculationError : public std::runtime_error {
 public:
  /// A failure that no single quantity is to blame for.
  explicit CalculationError(std::string_view complaint);
  /// The sentence is the culprit's name followed by the complaint, such as "不能为零".
  CalculationError(Quantity culprit, std::string_view complaint);

  /// Has an empty name if nothing is to blame. Like complaint(), it lives as long as the error.
  Quantity culprit() const;
  std::string_view complaint() const;

 private:
  std::size_t culpritLength_;
};

}  // namespace ostrane
