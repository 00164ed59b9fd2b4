#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

#include "numbers/calculation_error.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace ostrane {

/// The longest number that a field has to show whole.
enum class Room { input, singleResult, doubleResult };

/// A text box or an editable list, together with its label. It reads its text as a number, and
/// knows when an error is about it.
class Field : public QObject {
  Q_OBJECT

 public:
  /// The title names the field in messages. The label may be null.
  Field(QLineEdit* box, QLabel* label, const QString& title);
  Field(QComboBox* list, QLabel* label, const QString& title);

  /// Says that errors about this quantity are about this field. Returns the field.
  Field* holds(Quantity quantity);
  /// Makes the field wide enough. Returns the field.
  Field* fits(Room room);

  const QString& title() const { return title_; }
  Quantity quantity() const { return {quantityName_}; }
  QWidget* widget() const { return widget_; }

  QString text() const;
  std::string choice() const;  ///< the text, in UTF-8

  // These throw CalculationError unless the text is a number that fits the type.
  double number() const;
  float single() const;
  std::int32_t whole() const;
  std::int16_t shortWhole() const;

  /// A field that is still announcing a change or a pick ignores these, so that fields which
  /// update each other always come to rest, and never overwrite what the user is typing.
  void show(std::string_view text);
  void show(double value);
  void show(float value);
  void show(int value);

  void setVisible(bool visible);
  void setEnabled(bool enabled);
  void focus();

 signals:
  /// The text was altered, by typing or by show().
  void changed();
  /// The user picked an item of the list, perhaps the one already shown.
  void picked();

 private:
  Field(QWidget* widget, QLineEdit* editor, QLabel* label, QString title);

  void announce(void (Field::*signal)());

  QWidget* widget_;
  QLineEdit* editor_;
  QLabel* label_;
  QString title_;
  std::string quantityName_;
  bool announcing_ = false;
};

}  // namespace ostrane
