// The lists and fields that the beam windows have in common.
#pragma once

#include <QStringList>

#include "forms/panel.h"

namespace ostrane {

QStringList sectionWidths();   ///< mm
QStringList sectionHeights();  ///< mm
QStringList designMoments();   ///< kN·m
QStringList steelAreas();      ///< mm²

/// "混凝土强度等级:", as Combo1 and Label1.
Field* concreteGradeField(Panel& panel, const char* preset = "C20");
/// "截面宽度(mm):", as Combo2 and Label2.
Field* widthField(Panel& panel, const char* preset = "200");
/// The height under the given caption, as Combo3 and Label3.
Field* heightField(Panel& panel, const char* caption, const char* preset = "550");
/// A list of the steel grades, preset with HRB335.
Field* steelGradeField(Panel& panel, const char* name, const Label& label);

}  // namespace ostrane
