/*
 * Places labelled controls in a grid and wraps the editable ones in Field objects. The adding
 * methods ask takeCell() for a place, so the order of the calls decides the position. span() and
 * inSamePlace() alter the next take, and so must come right before the control they are meant for.
 * Frames and groups are Panels with grids of their own, while column() shares the grid of its
 * parent.
 */
#include "forms/panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <utility>

#include "forms/choice_box.h"

namespace ostrane {
namespace {

constexpr int spacing = 6;

// Each column of a panel takes two columns of its grid: the label's, then the field's.
constexpr int labelColumn(int column) { return 2 * column; }
constexpr int fieldColumn(int column) { return 2 * column + 1; }

/// Sets a column off from the one before it.
constexpr int indentOf(int column) { return column > 0 ? spacing : 0; }

QString withoutColon(QString text) {
  if (text.endsWith(u':') || text.endsWith(u'：')) text.chop(1);
  return text;
}

template <typename Widget>
Widget* named(const char* name, Widget* widget) {
  widget->setObjectName(name);
  return widget;
}

}  // namespace

Panel::Panel(QWidget* parent, QGridLayout* grid, int columns)
    : parent_(parent), grid_(grid), columns_(columns) {
  grid_->setSpacing(spacing);
}

// The box becomes the parent of the controls inside, which sets their option buttons apart from
// those of other frames. The title names fields that have no label.
Panel Panel::frame(const char* name, const QString& title, int columns) {
  auto* box = named(name, new QGroupBox(title, parent_));
  add(box);
  auto* grid = new QGridLayout(box);
  grid->setAlignment(Qt::AlignTop);
  Panel panel(box, grid, columns);
  panel.heading_ = title;
  return panel;
}

// The controls keep the outer parent, so option buttons in a group still exclude those beside it.
Panel Panel::group(int columns) { return {parent_, newGrid(takeCell(), false), columns}; }

Panel Panel::group(const Label& label, int columns) {
  const Cell cell = takeCell();
  Panel panel(parent_, newGrid(cell, true), columns);
  panel.heading_ = label.text;
  panel.headingLabel_ = newLabel(label);
  panel.headingLabel_->setIndent(indentOf(cell.column));
  grid_->addWidget(panel.headingLabel_, cell.row, labelColumn(cell.column), cell.rows, 1);
  return panel;
}

Panel Panel::column(int index) const {
  Panel panel(parent_, grid_, 1);
  panel.firstColumn_ = index;
  // The column starts at this panel's next row, but this panel's own position does not move as the
  // column fills.
  panel.next_.row = next_.row;
  return panel;
}

Field* Panel::text(const char* name, const Label& label, const char* preset) {
  return addField(new QLineEdit(parent_), name, label, preset);
}

Field* Panel::list(const char* name, const Label& label, const char* preset,
                   const QStringList& items) {
  return addField(new ChoiceBox(items, parent_), name, label, preset);
}

Field* Panel::result(const char* name, const Label& label, Room room) {
  return text(name, label, "0")->fits(room);
}

QAbstractButton* Panel::option(const char* name, const QString& text) {
  auto* button = named(name, new QRadioButton(text, parent_));
  add(button);
  return button;
}

QAbstractButton* Panel::check(const char* name, const QString& text) {
  auto* button = named(name, new QCheckBox(text, parent_));
  add(button);
  return button;
}

void Panel::note(const Label& label) { add(newLabel(label)); }

void Panel::add(QWidget* widget, Qt::Alignment alignment) {
  const Cell cell = takeCell();
  grid_->addWidget(widget, cell.row, labelColumn(cell.column), cell.rows, 2 * cell.columns,
                   alignment);
}

Panel& Panel::span(int columns, int rows) {
  next_.columns = columns;
  next_.rows = rows;
  return *this;
}

Panel& Panel::inSamePlace() {
  reuseLast_ = true;
  return *this;
}

Panel& Panel::skip() {
  takeCell();
  return *this;
}

Panel& Panel::stretch() {
  // Meant for the start of a row: in one partly filled, the stretch would fall on that row.
  grid_->setRowStretch(span(columns_).takeCell().row, 1);
  return *this;
}

Panel::Cell Panel::takeCell() {
  if (std::exchange(reuseLast_, false)) return last_;
  last_ = next_;
  // With two columns, a single cell at row 1, column 1 gives 2 + 1 + 1 = 4, so the next is row 2,
  // column 0. Height is not counted: a cell two rows high does not keep the one below it free.
  const int after = last_.row * columns_ + last_.column + last_.columns;
  next_ = {.row = after / columns_, .column = after % columns_};
  // Added after the step, which counts in the panel's own columns: before it, column(1) would go
  // from row 0 to row 2.
  last_.column += firstColumn_;
  return last_;
}

QGridLayout* Panel::newGrid(const Cell& cell, bool keepLabelColumn) {
  const int skipped = keepLabelColumn ? 1 : 0;
  auto* grid = new QGridLayout;
  if (!keepLabelColumn) grid->setContentsMargins(indentOf(cell.column), 0, 0, 0);
  grid_->addLayout(grid, cell.row, labelColumn(cell.column) + skipped, cell.rows,
                   2 * cell.columns - skipped);
  return grid;
}

QLabel* Panel::newLabel(const Label& label) {
  auto* widget = named(label.name, new QLabel(parent_));
  widget->setTextFormat(Qt::PlainText);
  widget->setText(label.text);
  if (label.place == Label::leftInTwoLines) {
    const QSize oneLine = widget->sizeHint();
    widget->setWordWrap(true);
    widget->setFixedWidth(oneLine.width() / 2 + 2 * oneLine.height());
    widget->setFixedHeight(widget->heightForWidth(widget->width()));
  }
  return widget;
}

template <typename Widget>
Field* Panel::addField(Widget* widget, const char* name, const Label& label, const char* preset) {
  // Has to precede the Field below, which copies the object name as its first quantity.
  named(name, widget);
  QLabel* caption = label.name ? newLabel(label) : nullptr;
  const Cell cell = takeCell();
  const int first = labelColumn(cell.column);
  const int second = fieldColumn(cell.column);

  if (!caption) {
    grid_->addWidget(widget, cell.row, first);
    grid_->setColumnStretch(first, 1);
  } else if (label.place == Label::right) {
    grid_->addWidget(widget, cell.row, first);
    grid_->addWidget(caption, cell.row, second);
    grid_->setColumnStretch(first, 1);
  } else if (label.place == Label::above) {
    grid_->addWidget(caption, cell.row, first, 1, 2);
    // Takes a second cell, which lies under the label if the panel has one column.
    add(widget);
  } else {
    caption->setIndent(indentOf(cell.column));
    grid_->addWidget(caption, cell.row, first);
    // The field fills what the label leaves: a cell two columns wide covers four grid columns,
    // three of them for the field.
    grid_->addWidget(widget, cell.row, second, 1, 2 * cell.columns - 1);
    grid_->setColumnStretch(second, 1);
  }
  if (caption) caption->setBuddy(widget);
  if (headingLabel_ && !headingLabel_->buddy()) headingLabel_->setBuddy(widget);

  QString title = caption ? withoutColon(caption->text()) : heading_;
  if (caption && headingLabel_) title.prepend(heading_ + ' ');
  widget->setAccessibleName(title);

  auto* field = new Field(widget, caption, title);
  // Nothing is connected to the new field yet, so the preset sets off no calculation.
  field->show(preset);
  return field;
}

}  // namespace ostrane
