#pragma once

#include "forms/drop_down_list.h"

namespace ostrane {

/// An editable drop-down list that keeps exactly what is typed, and signals activated() only
/// when the user picks an item.
class ChoiceBox : public DropDownList {
 public:
  ChoiceBox(const QStringList& items, QWidget* parent);
};

}  // namespace ostrane
