/*
 * Builds the item texts for drop-down lists, mostly by joining runs of evenly spaced numbers.
 */
#include "forms/lists.h"

namespace ostrane {

QStringList steps(int first, int last, int step) {
  QStringList items;
  for (int value = first; value <= last; value += step) items << QString::number(value);
  return items;
}

// Both items must be present, first not after last. Cutting off the end before the start leaves
// the index of first valid.
QStringList between(const QStringList& items, const QString& first, const QString& last) {
  return items.first(items.indexOf(last) + 1).sliced(items.indexOf(first));
}

QStringList barDiametersTo32() {
  return QStringList{"2.5", "3", "4", "5"} << steps(6, 22, 2) << "25" << steps(28, 32, 2);
}

QStringList barDiametersTo40() { return barDiametersTo32() << steps(36, 40, 4); }

QStringList roundLoads() { return steps(50, 500, 50) << "1000"; }

}  // namespace ostrane
