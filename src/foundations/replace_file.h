#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace ostrane {

/// Makes `bytes` the content of the file, in one step. If that fails, an earlier file is as it
/// was and nothing is left beside it. A symbolic link is followed; one that leads nowhere
/// (no_link), a read-only file, and anything that is not a plain file, is refused.
[[nodiscard]] std::error_code replaceFile(const std::filesystem::path& path,
                                          std::string_view bytes);

}  // namespace ostrane
