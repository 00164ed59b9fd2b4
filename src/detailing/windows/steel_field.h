#pragma once

#include "forms/lists.h"
#include "forms/panel.h"
#include "materials/materials.h"

namespace ostrane {

/// "钢筋等级" as Combo1: the steel grades with the ribbed ones first.
inline Field* ribbedFirstSteelField(Panel& panel, const char* labelName) {
  QStringList grades = namesIn(steelGrades);
  grades.append(grades.takeFirst());
  return panel.list("Combo1", {labelName, "钢筋等级"}, "HRB335", grades)
      ->holds(quantity::steelGrade);
}

}  // namespace ostrane
