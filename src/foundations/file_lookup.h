// What lies behind a path. On Windows the system itself is asked, because MinGW's std::filesystem
// sees no symbolic links, and takes one file under two drive letters for two files.
#pragma once

#include <filesystem>
#include <optional>

namespace ostrane {

struct FileFacts {
  bool plain;  ///< not a directory, a pipe or a device
  bool readOnly;
};

/// Follows links, and never waits for a pipe. None if nothing can be found there.
std::optional<FileFacts> lookUpFile(const std::filesystem::path& path);

/// Whether both paths lead to one existing file, by whatever link, drive letter or share.
bool isSameFile(const std::filesystem::path& one, const std::filesystem::path& other);

/// Where a symbolic link leads, or none if it leads nowhere. Any other path comes back as it is.
std::optional<std::filesystem::path> followLink(const std::filesystem::path& path);

}  // namespace ostrane
