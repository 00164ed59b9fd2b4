#pragma once

#include <QString>
#include <QStringList>

#include "forms/field.h"

class QAbstractButton;
class QGridLayout;
class QLabel;
class QWidget;

namespace ostrane {

/// The label of a field. An empty one, {}, leaves the field to be known by its panel's heading.
struct Label {
  enum Place { left, leftInTwoLines, right, above };

  const char* name = nullptr;
  const char* text = nullptr;
  Place place = left;
};

/// Builds one area of a window. Its cells fill like a page of text, left to right and then
/// downwards; labels line up with labels and fields with fields. The tab order is the order in
/// which the controls are made. The window owns them all, so a Panel need not be kept.
///
/// Wherever a `name` is taken, it becomes the control's object name.
class Panel {
 public:
  /// Fills an empty grid, for controls whose parent is `parent`.
  Panel(QWidget* parent, QGridLayout* grid, int columns);

  Panel frame(const char* name, const QString& title, int columns = 1);
  /// A panel without a frame.
  Panel group(int columns = 1);
  /// A panel in the place of a field, under one label.
  Panel group(const Label& label, int columns = 1);
  /// One column of this panel, to be filled from top to bottom. Its rows line up with the others'.
  Panel column(int index) const;

  Field* text(const char* name, const Label& label, const char* preset);
  Field* list(const char* name, const Label& label, const char* preset, const QStringList& items);
  /// A text box that shows "0" until it gets its first result.
  Field* result(const char* name, const Label& label, Room room);

  /// The option buttons of one frame, or those outside all frames, exclude each other.
  QAbstractButton* option(const char* name, const QString& text);
  QAbstractButton* check(const char* name, const QString& text);
  void note(const Label& label);
  void add(QWidget* widget, Qt::Alignment alignment = {});

  /// Makes the next cell larger.
  Panel& span(int columns, int rows = 1);
  /// Puts the next control into the last cell, for two fields that are shown by turns.
  Panel& inSamePlace();
  /// Leaves a cell empty.
  Panel& skip();
  /// Adds an empty row that takes up whatever height is left over.
  Panel& stretch();

 private:
  struct Cell {
    int row = 0;
    int column = 0;
    int rows = 1;
    int columns = 1;
  };

  Cell takeCell();
  QGridLayout* newGrid(const Cell& cell, bool keepLabelColumn);
  QLabel* newLabel(const Label& label);
  template <typename Widget>
  Field* addField(Widget* widget, const char* name, const Label& label, const char* preset);

  QWidget* parent_;
  QGridLayout* grid_;
  int columns_;
  int firstColumn_ = 0;
  QString heading_;
  QLabel* headingLabel_ = nullptr;
  Cell next_;
  Cell last_;
  bool reuseLast_ = false;
};

}  // namespace ostrane
