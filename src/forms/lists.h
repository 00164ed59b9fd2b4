// The items of drop-down lists.
#pragma once

#include <QStringList>

namespace ostrane {

/// first, first + step, … last.
QStringList steps(int first, int last, int step = 1);

/// The run of items from first to last.
QStringList between(const QStringList& items, const QString& first, const QString& last);

/// The names of a table of Choice rows, in its order.
template <typename Table>
QStringList namesIn(const Table& table) {
  QStringList names;
  for (const auto& row : table) names << QString::fromUtf8(row.name);
  return names;
}

QStringList barDiametersTo32();  ///< mm
QStringList barDiametersTo40();  ///< mm

/// 50 to 500, and 1000: round values for a force or a moment.
QStringList roundLoads();

}  // namespace ostrane
