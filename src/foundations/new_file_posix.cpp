/*
 * Writes a new file through to the disk and renames a file into place, with POSIX calls. Failures
 * come back as error codes made from errno.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "foundations/new_file.h"

namespace ostrane {
namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

std::error_code writeAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take fewer bytes than offered, so the loop drops those written and offers the
    // rest.
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0) return lastError();
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return fsync(file) == 0 ? std::error_code{} : lastError();
}

}  // namespace

std::error_code writeNewFile(const std::filesystem::path& path, std::string_view bytes) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (file < 0) return lastError();
  const std::error_code error = writeAll(file, bytes);
  // The file is closed even after a failed write, whose error then takes precedence over one from
  // close.
  return close(file) == 0 || error ? error : lastError();
}

std::error_code moveOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (struct stat earlier{}; stat(to.c_str(), &earlier) == 0) {
    // rename itself asks only for rights on the directory, so a write-protected target has to be
    // caught here.
    if (access(to.c_str(), W_OK) != 0) return lastError();
    chmod(from.c_str(), earlier.st_mode & 0777);  // where the file system has permissions at all
  }
  return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code{} : lastError();
}

}  // namespace ostrane
