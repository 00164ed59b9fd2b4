/*
 * Wraps a line edit, or a combo box with its line edit, so that windows can read typed numbers,
 * show results and react to changes. Reads pass the field's quantity along, so that an error can
 * name its culprit; whole numbers are read as double first and then narrowed. Writes and user
 * input both end in announce(), whose flag stops fields that update one another from looping.
 */
#include "forms/field.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <algorithm>
#include <utility>

#include "numbers/arithmetic.h"
#include "numbers/number_text.h"

namespace ostrane {
namespace {

// Seven digits for a float, fifteen for a double, both with sign and exponent; 8 serves as a wide
// digit.
QString longestText(Room room) {
  switch (room) {
    case Room::singleResult:
      return "-8.888888E+88";
    case Room::doubleResult:
      return "-8.88888888888888E+88";
    case Room::input:
      break;
  }
  return "8888888";
}

}  // namespace

Field::Field(QLineEdit* box, QLabel* label, const QString& title) : Field(box, box, label, title) {}

// The list must be editable by now: lineEdit() is null otherwise, and text() reads through it.
Field::Field(QComboBox* list, QLabel* label, const QString& title)
    : Field(list, list->lineEdit(), label, title) {
  connect(list, &QComboBox::activated, this, [this] { announce(&Field::picked); });
}

// The field belongs to its widget and is deleted with it. The widget needs its object name
// beforehand, since that is the quantity until holds() replaces it.
Field::Field(QWidget* widget, QLineEdit* editor, QLabel* label, QString title)
    : QObject(widget),
      widget_(widget),
      editor_(editor),
      label_(label),
      title_(std::move(title)),
      quantityName_(widget->objectName().toStdString()) {
  // The width comes from fits() and from the column, not from Qt's guess.
  widget_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  fits(Room::input);
  // textEdited stays silent when setText() is called, which is why show() announces the change
  // itself.
  connect(editor_, &QLineEdit::textEdited, this, [this] { announce(&Field::changed); });
}

Field* Field::holds(Quantity quantity) {
  quantityName_ = quantity.name;
  return this;
}

Field* Field::fits(Room room) {
  const QFontMetrics metrics = widget_->fontMetrics();
  int width = metrics.horizontalAdvance(longestText(room));
  if (const auto* list = qobject_cast<QComboBox*>(widget_)) {
    for (int item = 0; item < list->count(); ++item) {
      width = std::max(width, metrics.horizontalAdvance(list->itemText(item)));
    }
    width += metrics.height() * 4 / 3;  // the arrow
  }
  widget_->setMinimumWidth(width + metrics.height());  // frame, margins and cursor
  return this;
}

QString Field::text() const { return editor_->text(); }
std::string Field::choice() const { return text().toStdString(); }

double Field::number() const { return readNumber(choice(), quantity()); }
float Field::single() const { return readSingle(choice(), quantity()); }
std::int32_t Field::whole() const { return toInt32(number(), quantity()); }
std::int16_t Field::shortWhole() const { return toInt16(number(), quantity()); }

void Field::show(std::string_view text) {
  // If typing in A updates B, and B's change tries to update A, then A is still announcing and the
  // second write stops here.
  if (announcing_ || text == choice()) return;
  editor_->setText(QString::fromUtf8(text));
  editor_->setCursorPosition(0);  // of a text too long, the leading digits stay in view
  announce(&Field::changed);
}

void Field::show(double value) { show(numberText(value)); }
void Field::show(float value) { show(numberText(value)); }
void Field::show(int value) { show(numberText(value)); }

void Field::setVisible(bool visible) {
  for (QWidget* each : {widget_, static_cast<QWidget*>(label_)}) {
    if (!each) continue;
    QSizePolicy policy = each->sizePolicy();
    policy.setRetainSizeWhenHidden(true);  // so that its neighbours stay where they are
    each->setSizePolicy(policy);
    each->setVisible(visible);
  }
}

void Field::setEnabled(bool enabled) {
  // A locked field may hold a result, so only its background goes grey.
  QPalette legible;
  legible.setColor(QPalette::Disabled, QPalette::Text,
                   legible.color(QPalette::Active, QPalette::Text));
  widget_->setPalette(legible);
  widget_->setEnabled(enabled);
}

void Field::focus() {
  widget_->setFocus();
  editor_->selectAll();
}

void Field::announce(void (Field::*signal)()) {
  // The rollback also works when a slot throws, and it puts back the former value, so a nested
  // announcement does not clear the outer one's mark.
  const QScopedValueRollback guard(announcing_, true);
  emit(this->*signal)();
}

}  // namespace ostrane
