#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>

#include "forms/panel.h"

namespace ostrane {

class MessageLine;

/// What every calculator is: controls that keep their places, above a message line.
///
/// A failure stands until the calculation that failed has succeeded, and the line shows the latest
/// that stands. A window with several calculations tells them apart by the name of their `results`,
/// with which the message begins.
class CalculatorWindow : public QWidget {
  Q_OBJECT

 signals:
  /// A click on "计算" gave no result.
  void failed();

 protected:
  /// A calculation that skips an unfinished input has neither failed nor succeeded.
  enum class Outcome { done, skipped };

  using Calculation = std::function<void()>;
  using Recalculation = std::function<Outcome()>;

  static constexpr const char* allResults = "结果";

  /// The window opens at `clientSize`, or as much larger as its texts need.
  CalculatorWindow(const char* name, const QString& caption, QSize clientSize);

  /// The panel that holds all the controls. Call it once.
  Panel body(int columns = 1);

  /// A button "计算". It runs the calculation, and on failure focuses the field at fault.
  QWidget* calculateButton(const char* name, Calculation calculation,
                           const QString& results = allResults);
  /// A button "退出". It hides the window.
  QWidget* exitButton(const char* name);
  /// Adds the usual pair: "计算" as Command1, then "退出" as Command2.
  void addButtons(Panel panel, Calculation calculation);

  /// Runs a calculation that a click has set off, or a last step of one that may fail alone.
  void runOnClick(const Calculation& calculation, const QString& results);
  /// Runs a calculation that an edit has set off. The focus stays where it is.
  void recalculate(const Recalculation& calculation, const QString& results = allResults);

 private:
  enum class Trigger { click, edit };

  struct Failure {
    QString results;
    QString message;
  };

  /// The one place that catches CalculationError.
  void attempt(const Recalculation& calculation, const QString& results, Trigger trigger);
  void showLatestFailure();
  Field* fieldHolding(Quantity quantity) const;

  QWidget* controls_;
  MessageLine* message_;
  QList<Failure> failures_;  ///< those that stand, the latest last
};

}  // namespace ostrane
