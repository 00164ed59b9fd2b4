/*
 * Supplies the preset lists and shared input fields from which the beam windows are assembled.
 * Each field function creates the list, ties it to its quantity and returns the field, so a caller
 * can chain a further holds(), as the crack width and shear windows do for the effective depth.
 */
#include "member_design/windows/section_fields.h"

#include "forms/lists.h"
#include "materials/materials.h"
#include "member_design/section.h"

namespace ostrane {

QStringList sectionWidths() { return QStringList{"120"} << steps(150, 800, 50); }
// Builds on sectionWidths(), as designMoments() does, so a new width also turns up among the
// heights and the moments.
QStringList sectionHeights() { return sectionWidths() << steps(900, 2000, 100); }
QStringList designMoments() { return sectionWidths() << steps(1000, 2500, 500); }
QStringList steelAreas() { return QStringList{"200"} << steps(500, 2500, 500); }

Field* concreteGradeField(Panel& panel, const char* preset) {
  return panel.list("Combo1", {"Label1", "混凝土强度等级:"}, preset, namesIn(concreteGrades))
      ->holds(quantity::concreteGrade);
}

Field* widthField(Panel& panel, const char* preset) {
  return panel.list("Combo2", {"Label2", "截面宽度(mm):"}, preset, sectionWidths())
      ->holds(quantity::width);
}

Field* heightField(Panel& panel, const char* caption, const char* preset) {
  return panel.list("Combo3", {"Label3", caption}, preset, sectionHeights())
      ->holds(quantity::height);
}

Field* steelGradeField(Panel& panel, const char* name, const Label& label) {
  return panel.list(name, label, "HRB335", namesIn(steelGrades))->holds(quantity::steelGrade);
}

}  // namespace ostrane
