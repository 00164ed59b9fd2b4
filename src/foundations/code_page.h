// Code page 936 (GBK), through the system's converter. Each of its characters is one wchar_t.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostrane {

/// None if the bytes are not text in that code page.
std::optional<std::wstring> decodeCodePage936(std::string_view bytes);

/// Throws CalculationError if the system cannot convert the text.
std::string encodeCodePage936(std::wstring_view text);

}  // namespace ostrane
