/*
 * Builds the drive list from the root directory and those mounted volumes that pass a test on
 * mount point and device.
 */
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

#include "foundations/windows/drives.h"

namespace ostrane {
namespace {

bool isUnder(const QString& path, const QStringList& directories) {
  return std::ranges::any_of(directories, [&](const QString& directory) {
    // The added slashes make whole path components match: /mnt/usb and /mnt itself are under /mnt,
    // but /mntold is not.
    return (path + '/').startsWith(directory + '/');
  });
}

/// Whatever is mounted where people mount things, and any disk outside the system's directories.
bool isRecognisable(const QStorageInfo& volume) {
  const QString root = volume.rootPath();
  if (volume.isRoot() || !QFileInfo(root).isDir()) return false;
  // This test comes first because /run/media would otherwise fall to the exclusion of /run below.
  if (isUnder(root, {"/home", "/media", "/mnt", "/run/media"})) return true;
  return volume.device().startsWith("/dev/") &&
         !isUnder(root, {"/boot", "/efi", "/etc", "/run", "/snap", "/usr", "/var"});
}

}  // namespace

QList<Drive> drives() {
  QList<Drive> volumes{{"/", "/"}};
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (isRecognisable(volume)) volumes << Drive{volume.rootPath(), volume.rootPath()};
  }
  return volumes;
}

}  // namespace ostrane
