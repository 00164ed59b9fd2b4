/*
 * Pairs each drive root that Qt reports, such as C:/, with the two-character name C:.
 */
#include <QDir>

#include "foundations/windows/drives.h"

namespace ostrane {

QList<Drive> drives() {
  QList<Drive> letters;
  for (const QFileInfo& root : QDir::drives()) {
    letters << Drive{root.filePath().left(2), root.filePath()};
  }
  return letters;
}

}  // namespace ostrane
