#include <windows.h>

#include <memory>
#include <string>

#include "foundations/file_lookup.h"

namespace ostrane {
namespace {

namespace fs = std::filesystem;

using Handle = std::unique_ptr<void, decltype(&CloseHandle)>;

/// Asks for no access, so it opens even a file that another program holds. Backup semantics let it
/// open a directory. Null if it fails.
Handle openToAsk(const fs::path& path) {
  HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  return {file == INVALID_HANDLE_VALUE ? nullptr : file, &CloseHandle};
}

/// None for anything that is not on a disk.
std::optional<BY_HANDLE_FILE_INFORMATION> diskEntryOf(const Handle& file) {
  BY_HANDLE_FILE_INFORMATION entry{};
  if (!file || GetFileType(file.get()) != FILE_TYPE_DISK) return std::nullopt;
  if (!GetFileInformationByHandle(file.get(), &entry)) return std::nullopt;
  return entry;
}

}  // namespace

std::optional<FileFacts> lookUpFile(const fs::path& path) {
  const Handle file = openToAsk(path);
  if (!file) return std::nullopt;
  const auto entry = diskEntryOf(file);
  return FileFacts{.plain = entry && !(entry->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY),
                   .readOnly = entry && (entry->dwFileAttributes & FILE_ATTRIBUTE_READONLY)};
}

bool isSameFile(const fs::path& one, const fs::path& other) {
  // A file's index is sure to stay the same only while the file is open.
  const Handle first = openToAsk(one), second = openToAsk(other);
  const auto a = diskEntryOf(first), b = diskEntryOf(second);
  if (!a || !b) return false;
  if (a->nFileIndexHigh != b->nFileIndexHigh || a->nFileIndexLow != b->nFileIndexLow) return false;
  if (a->dwVolumeSerialNumber == b->dwVolumeSerialNumber) return true;

  // A server may give each share of one disk a serial number of its own.
  return a->nFileSizeHigh == b->nFileSizeHigh && a->nFileSizeLow == b->nFileSizeLow &&
         CompareFileTime(&a->ftLastWriteTime, &b->ftLastWriteTime) == 0;
}

std::optional<fs::path> followLink(const fs::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    return path;
  }
  const Handle file = openToAsk(path);
  if (!file) return std::nullopt;

  constexpr DWORD longestPath = 32768;
  std::wstring target(longestPath, L'\0');
  const DWORD length = GetFinalPathNameByHandleW(file.get(), target.data(), longestPath, 0);
  if (length == 0 || length >= longestPath) return std::nullopt;
  return target.substr(0, length);
}

}  // namespace ostrane
