/*
 * Converts between code page 936 and UTF-16 with the Windows API, filling a buffer of the largest
 * possible size and cutting it to the returned length.
 */
#include <windows.h>

#include "foundations/code_page.h"
#include "numbers/calculation_error.h"

namespace ostrane {
namespace {

constexpr UINT codePage = 936;

int lengthOf(const auto& text) { return static_cast<int>(text.size()); }

}  // namespace

std::optional<std::wstring> decodeCodePage936(std::string_view bytes) {
  std::wstring text(bytes.size(), L'\0');
  const int length = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(),
                                         lengthOf(bytes), text.data(), lengthOf(text));
  // Empty input also returns 0, so only a zero length from non-empty bytes means invalid text.
  if (length == 0 && !bytes.empty()) return std::nullopt;
  text.resize(static_cast<size_t>(length));
  return text;
}

std::string encodeCodePage936(std::wstring_view text) {
  std::string bytes(2 * text.size(), '\0');  // a character takes two bytes at most
  BOOL lossy = FALSE;
  // With best-fit mapping off, a character the code page lacks sets lossy instead of quietly
  // turning into a lookalike.
  const int length =
      WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, text.data(), lengthOf(text), bytes.data(),
                          lengthOf(bytes), nullptr, &lossy);
  if (lossy || (length == 0 && !text.empty())) throw CalculationError("文字无法转换为代码页 936");
  bytes.resize(static_cast<size_t>(length));
  return bytes;
}

}  // namespace ostrane
