#pragma once

#include <QList>
#include <QString>

namespace ostrane {

struct Drive {
  QString name;  ///< "C:", or a mount point
  QString root;  ///< its top directory, written with "/"
};

/// The drives that a person would recognise.
QList<Drive> drives();

}  // namespace ostrane
