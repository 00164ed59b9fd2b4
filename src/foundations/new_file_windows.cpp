/*
 * Writes a new file through to the disk and moves a file into place, with the Windows API.
 * Failures come back as error codes made from GetLastError.
 */
#include <windows.h>

#include "foundations/new_file.h"

namespace ostrane {
namespace {

std::error_code lastError() { return {static_cast<int>(GetLastError()), std::system_category()}; }

std::error_code writeAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) {
      return lastError();
    }
    bytes.remove_prefix(written);
  }
  return FlushFileBuffers(file) ? std::error_code{} : lastError();
}

}  // namespace

std::error_code writeNewFile(const std::filesystem::path& path, std::string_view bytes) {
  // CREATE_NEW fails if the path exists, so no earlier file is overwritten, and share mode 0 keeps
  // others from opening the file during the write.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return lastError();
  const std::error_code error = writeAll(file, bytes);
  // The handle is closed in either case, and an error from writeAll takes precedence over one from
  // closing.
  return CloseHandle(file) || error ? error : lastError();
}

std::error_code moveOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  constexpr DWORD flags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
  return MoveFileExW(from.c_str(), to.c_str(), flags) ? std::error_code{} : lastError();
}

}  // namespace ostrane
