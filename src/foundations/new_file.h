// The two steps of replaceFile that differ from one system to the next.
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace ostrane {

/// Creates a file that does not exist yet, and returns once its bytes are on the disk.
std::error_code writeNewFile(const std::filesystem::path& path, std::string_view bytes);

/// Renames `from` to `to` in one step, over an earlier file only if that one may be written.
std::error_code moveOver(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace ostrane
