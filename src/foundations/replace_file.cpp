#include "foundations/replace_file.h"

#include <random>
#include <string>

#include "foundations/new_file.h"

namespace ostrane {
namespace {

namespace fs = std::filesystem;

/// Whether this is something like "f:\dd.OUT" on a system that would take it for a file's name.
bool hasForeignDriveLetter(const fs::path& path) {
  const auto& text = path.native();
  return path.is_relative() && !path.has_root_name() && text.size() >= 2 && text[1] == ':';
}

fs::path draftBeside(const fs::path& path) {
  return path.parent_path() / ("ostrane-" + std::to_string(std::random_device{}()) + ".tmp");
}

}  // namespace

std::error_code replaceFile(const fs::path& path, std::string_view bytes) {
  if (hasForeignDriveLetter(path)) return std::make_error_code(std::errc::no_such_device);

  std::error_code error;
  fs::path target = path;
  if (const fs::file_status earlier = fs::status(path, error); fs::exists(earlier)) {
    if (!fs::is_regular_file(earlier)) return std::make_error_code(std::errc::is_a_directory);
    if ((earlier.permissions() & fs::perms::owner_write) == fs::perms::none) {
      return std::make_error_code(std::errc::permission_denied);
    }
    if (fs::is_symlink(path, error)) target = fs::canonical(path, error);
    if (error) return error;
  }

  const fs::path draft = draftBeside(target);
  error = writeNewFile(draft, bytes);
  if (!error) error = moveOver(draft, target);
  if (std::error_code ignored; error && error != std::errc::file_exists) fs::remove(draft, ignored);
  return error;
}

}  // namespace ostrane
