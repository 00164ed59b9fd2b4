#pragma once

#include <QSize>
#include <QWidget>
#include <functional>

#include "forms/panel.h"

namespace ostrane {

class MessageLine;

/// What every calculator is: controls that keep their places, above a message line.
class CalculatorWindow : public QWidget {
  Q_OBJECT

 signals:
  /// A click on "计算" gave no result.
  void failed();

 protected:
  using Calculation = std::function<void()>;

  /// The window opens at `clientSize`, or as much larger as its texts need.
  CalculatorWindow(const char* name, const QString& caption, QSize clientSize);

  /// The panel that holds all the controls. Call it once.
  Panel body(int columns = 1);

  /// A button "计算". It runs the calculation, and on failure focuses the field at fault.
  QWidget* calculateButton(const char* name, Calculation calculation);
  /// A button "退出". It hides the window.
  QWidget* exitButton(const char* name);
  /// Adds the usual pair: "计算" as Command1, then "退出" as Command2.
  void addButtons(Panel panel, Calculation calculation);

  /// Runs a calculation that an edit has set off. The focus stays where it is.
  void recalculate(const Calculation& calculation);

 private:
  enum class Trigger { click, edit };

  /// The one place that catches CalculationError.
  void attempt(const Calculation& calculation, Trigger trigger);
  Field* fieldHolding(Quantity quantity) const;

  QWidget* controls_;
  MessageLine* message_;
};

}  // namespace ostrane
