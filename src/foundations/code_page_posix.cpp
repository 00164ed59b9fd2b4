/*
 * Converts between code page 936 and wchar_t with iconv. Both public functions go through
 * Converter, which owns one iconv handle and closes it when destroyed. Undecodable bytes come back
 * as an empty optional, while text that cannot be encoded raises an error.
 */
#include <iconv.h>

#include <cstdint>

#include "foundations/code_page.h"
#include "numbers/calculation_error.h"

namespace ostrane {
namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
    if (reinterpret_cast<std::intptr_t>(handle_) == -1) {
      throw CalculationError("系统不支持代码页 936");
    }
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  ~Converter() { iconv_close(handle_); }

  template <typename To, typename From>
  std::optional<std::basic_string<To>> convert(std::basic_string_view<From> text) {
    std::basic_string<To> result(2 * text.size(), To{});  // a character takes two bytes at most
    auto* in = reinterpret_cast<char*>(const_cast<From*>(text.data()));  // iconv only reads it
    auto* out = reinterpret_cast<char*>(result.data());
    size_t inLeft = text.size() * sizeof(From);
    size_t outLeft = result.size() * sizeof(To);
    // iconv returns -1 on an error and otherwise the number of characters it converted
    // irreversibly, so asking for 0 refuses lossy results too.
    if (iconv(handle_, &in, &inLeft, &out, &outLeft) != 0) return std::nullopt;
    // outLeft counts bytes, not characters: three wide characters get a buffer of 6 bytes, and if
    // 2 stay unused the result is cut to 4.
    result.resize(result.size() - outLeft / sizeof(To));
    return result;
  }

 private:
  iconv_t handle_;
};

}  // namespace

std::optional<std::wstring> decodeCodePage936(std::string_view bytes) {
  thread_local Converter decoder("WCHAR_T", "CP936");  // kept, as opening one loads its tables
  return decoder.convert<wchar_t>(bytes);
}

std::string encodeCodePage936(std::wstring_view text) {
  const auto bytes = Converter("CP936", "WCHAR_T").convert<char>(text);
  if (!bytes) throw CalculationError("文字无法转换为代码页 936");
  return *bytes;
}

}  // namespace ostrane
