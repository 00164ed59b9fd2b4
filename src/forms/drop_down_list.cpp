#include "forms/drop_down_list.h"

#include <QWheelEvent>

namespace ostrane {

DropDownList::DropDownList(Typing typing, QWidget* parent) : QComboBox(parent) {
  setEditable(typing == Typing::allowed);
  setFocusPolicy(Qt::StrongFocus);  // after setEditable(), which lets the wheel take the focus
}

void DropDownList::wheelEvent(QWheelEvent* event) {
  if (hasFocus()) {
    QComboBox::wheelEvent(event);
  } else {
    event->ignore();
  }
}

}  // namespace ostrane
