/*
 * Answers questions about paths through std::filesystem, with the error_code overloads, so that a
 * failed lookup becomes a return value and not an exception.
 */
#include <system_error>

#include "foundations/file_lookup.h"

namespace ostrane {

namespace fs = std::filesystem;

std::optional<FileFacts> lookUpFile(const fs::path& path) {
  std::error_code absent;
  const fs::file_status status = fs::status(path, absent);
  if (absent) return std::nullopt;
  // Only the owner's write bit counts, whoever runs the program: mode 0444 is read-only, 0644 is
  // not.
  return FileFacts{.plain = fs::is_regular_file(status),
                   .readOnly = (status.permissions() & fs::perms::owner_write) == fs::perms::none};
}

bool isSameFile(const fs::path& one, const fs::path& other) {
  std::error_code absent;
  return fs::equivalent(one, other, absent);
}

std::optional<fs::path> followLink(const fs::path& path) {
  std::error_code absent;
  if (!fs::is_symlink(path, absent)) return path;
  fs::path target = fs::canonical(path, absent);
  if (absent) return std::nullopt;
  return target;
}

}  // namespace ostrane
