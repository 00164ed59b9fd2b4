#include "foundations/replace_file.h"

#include <random>
#include <string>

#include "foundations/file_lookup.h"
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

  const auto target = followLink(path);
  if (!target) return std::make_error_code(std::errc::no_link);
  if (const auto earlier = lookUpFile(*target)) {
    if (!earlier->plain) return std::make_error_code(std::errc::is_a_directory);
    if (earlier->readOnly) return std::make_error_code(std::errc::permission_denied);
  }

  const fs::path draft = draftBeside(*target);
  std::error_code error = writeNewFile(draft, bytes);
  if (error == std::errc::file_exists) return error;  // that file is someone else's, and stays
  if (!error) error = moveOver(draft, *target);
  if (std::error_code ignored; error) fs::remove(draft, ignored);
  return error;
}

}  // namespace ostrane
