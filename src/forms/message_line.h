#pragma once

#include <QLabel>

namespace ostrane {

/// The line at the foot of a calculator that says why a calculation failed. It keeps room for two
/// lines of text, and never asks for width, so the controls above it stay still.
class MessageLine : public QLabel {
 public:
  explicit MessageLine(QWidget* parent);

  /// Shows the text, growing downwards if it is long.
  void say(const QString& message);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace ostrane
