#pragma once

#include <QComboBox>

namespace ostrane {

/// A drop-down list that heeds the mouse wheel only while it has the focus, so that a wheel turned
/// in passing replaces no value.
class DropDownList : public QComboBox {
 public:
  enum class Typing { refused, allowed };

  DropDownList(Typing typing, QWidget* parent);

 protected:
  void wheelEvent(QWheelEvent* event) override;
};

}  // namespace ostrane
