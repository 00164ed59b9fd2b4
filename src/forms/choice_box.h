#pragma once

#include <QComboBox>

namespace ostrane {

/// An editable drop-down list that keeps exactly what is typed, and signals activated() only
/// when the user picks an item.
class ChoiceBox : public QComboBox {
 public:
  ChoiceBox(const QStringList& items, QWidget* parent);
};

}  // namespace ostrane
