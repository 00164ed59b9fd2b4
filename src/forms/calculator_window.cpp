/*
 * Gives a calculator its frame: controls above a message line, the two buttons, and one path on
 * which calculations run and fail. Clicks come through runOnClick() and edits through
 * recalculate(); both end in attempt(), which updates failures_ and then the line. The calculation
 * reads its fields itself, and an error finds its way back to a field by the quantity it names.
 */
#include "forms/calculator_window.h"

#include <QGridLayout>
#include <QPushButton>
#include <utility>

#include "forms/message_line.h"

namespace ostrane {
namespace {

// With no field to name, the error's full text has to do; otherwise the field's title leads the
// complaint, with a remark if the field is hidden.
QString explain(const CalculationError& error, const Field* culprit) {
  if (!culprit) return error.what();
  const QString where = culprit->widget()->isHidden() ? "（此项现已隐藏）" : "";
  return "“" + culprit->title() + "”" + QString::fromUtf8(error.complaint()) + where;
}

}  // namespace

CalculatorWindow::CalculatorWindow(const char* name, const QString& caption, QSize clientSize)
    : controls_(new QWidget(this)), message_(new MessageLine(this)) {
  setObjectName(name);
  setWindowTitle(caption);
  controls_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);

  // An empty row and column take up all the room that a larger window brings.
  auto* sheet = new QGridLayout(this);
  sheet->addWidget(controls_, 0, 0);
  sheet->addWidget(message_, 1, 0);
  sheet->setRowStretch(2, 1);
  sheet->setColumnStretch(1, 1);
  sheet->setHorizontalSpacing(0);

  const QSize inside = clientSize.shrunkBy(sheet->contentsMargins());
  sheet->setColumnMinimumWidth(0, inside.width());
  // The first row gets what the message and the gap leave over: of 200 pixels inside, with a
  // message of 34 and a gap of 6, that is 160.
  sheet->setRowMinimumHeight(
      0, inside.height() - message_->sizeHint().height() - sheet->verticalSpacing());
}

Panel CalculatorWindow::body(int columns) {
  auto* grid = new QGridLayout(controls_);
  grid->setContentsMargins({});
  return {controls_, grid, columns};
}

QWidget* CalculatorWindow::calculateButton(const char* name, Calculation calculation,
                                           const QString& results) {
  auto* button = new QPushButton("计算", controls_);
  button->setObjectName(name);
  connect(button, &QPushButton::clicked, this,
          [this, run = std::move(calculation), results] { runOnClick(run, results); });
  return button;
}

QWidget* CalculatorWindow::exitButton(const char* name) {
  auto* button = new QPushButton("退出", controls_);
  button->setObjectName(name);
  connect(button, &QPushButton::clicked, this, &QWidget::hide);
  return button;
}

void CalculatorWindow::addButtons(Panel panel, Calculation calculation) {
  panel.add(calculateButton("Command1", std::move(calculation)));
  panel.add(exitButton("Command2"));
}

void CalculatorWindow::runOnClick(const Calculation& calculation, const QString& results) {
  const auto neverSkipped = [&] {
    calculation();
    return Outcome::done;
  };
  attempt(neverSkipped, results, Trigger::click);
}

void CalculatorWindow::recalculate(const Recalculation& calculation, const QString& results) {
  attempt(calculation, results, Trigger::edit);
}

void CalculatorWindow::attempt(const Recalculation& calculation, const QString& results,
                               Trigger trigger) {
  const QList<Failure> earlier = failures_;
  // Withdrawn first, not last: a write may set this calculation off again, and that may fail.
  failures_.removeIf([&](const Failure& failure) { return failure.results == results; });
  try {
    // A skip is neither success nor failure, so the message withdrawn above comes back in its old
    // place.
    if (calculation() == Outcome::skipped) failures_ = earlier;
    showLatestFailure();
  } catch (const CalculationError& error) {
    Field* culprit = fieldHolding(error.culprit());
    // Appended last, so it is the one shown: if A and B stand and A fails again, the line shows A,
    // and B returns once A succeeds.
    failures_.append({results, results + "未更新：" + explain(error, culprit)});
    showLatestFailure();
    // Moving the focus after an edit would interrupt the typing.
    if (trigger == Trigger::edit) return;
    if (culprit && !culprit->widget()->isHidden()) culprit->focus();
    emit failed();
  }
}

void CalculatorWindow::showLatestFailure() {
  message_->say(failures_.isEmpty() ? QString() : failures_.last().message);
}

Field* CalculatorWindow::fieldHolding(Quantity quantity) const {
  // A Field is a child of its widget, so the search has to go below the direct children; the first
  // match wins.
  for (Field* field : findChildren<Field*>()) {
    if (field->quantity() == quantity) return field;
  }
  return nullptr;
}

}  // namespace ostrane
