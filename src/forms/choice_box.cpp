#include "forms/choice_box.h"

#include <QLineEdit>

namespace ostrane {

ChoiceBox::ChoiceBox(const QStringList& items, QWidget* parent)
    : DropDownList(Typing::allowed, parent) {
  setCompleter(nullptr);
  setInsertPolicy(NoInsert);
  addItems(items);
  setCurrentIndex(-1);

  // On Enter, and on losing the focus, QComboBox would pass a typed text off as a pick.
  disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
  disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);

  // The open list and the arrow keys start from the item that the text names.
  connect(this, &QComboBox::editTextChanged, this, [this](const QString& text) {
    if (const int item = findText(text); item >= 0) setCurrentIndex(item);
  });
}

}  // namespace ostrane
