#include "foundations/windows/directory_list.h"

#include <QDir>
#include <QStyledItemDelegate>
#include <algorithm>

namespace ostrane {
namespace {

constexpr int pathRole = Qt::UserRole;
constexpr int depthRole = Qt::UserRole + 1;
constexpr int openRole = Qt::UserRole + 2;

/// Shifts each row by its depth, behind an arrow that tells whether the directory is open. Folder
/// icons would load the desktop's icon theme, which takes longer than making the whole window.
class TreeRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem name = option;
    name.rect.adjust(indentOf(index), 0, 0, 0);
    QStyledItemDelegate::paint(painter, name, index);

    QStyleOptionViewItem arrow = option;
    arrow.rect = {name.rect.left() - arrowWidth, name.rect.top(), arrowWidth, name.rect.height()};
    const bool isOpen = index.data(openRole).toBool();
    option.widget->style()->drawPrimitive(
        isOpen ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowRight, &arrow, painter);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QStyledItemDelegate::sizeHint(option, index) + QSize(indentOf(index), 4);
  }

 private:
  static constexpr int arrowWidth = 14;

  static int indentOf(const QModelIndex& index) {
    return arrowWidth + 8 * index.data(depthRole).toInt();
  }
};

}  // namespace

QList<QDir> wayDownTo(QDir directory) {
  QList<QDir> way{directory};
  while (!directory.isRoot() && directory.cdUp()) way.prepend(directory);
  return way;
}

DirectoryList::DirectoryList(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new TreeRowDelegate(this));
  connect(this, &QListWidget::itemActivated, this,
          [this](const QListWidgetItem* item) { open(item->data(pathRole).toString()); });
  if (!open(QDir::currentPath())) open(QDir::rootPath());
}

bool DirectoryList::open(const QString& path) {
  const QDir directory(path);
  if (!directory.isReadable()) return false;
  clear();

  for (const QDir& step : wayDownTo(directory)) {
    const QString name = step.isRoot() ? QDir::toNativeSeparators(step.path()) : step.dirName();
    addDirectory(name, step.path(), count(), true);
  }
  const int depth = count();
  for (const QFileInfo& entry : directory.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    // Qt takes a Windows shortcut to a folder for a directory, but no path leads through one.
    if (!entry.isShortcut()) addDirectory(entry.fileName(), entry.filePath(), depth, false);
  }
  setCurrentRow(depth - 1);
  scrollToItem(item(std::max(depth - 2, 0)), PositionAtTop);  // keeps the way up in view

  emit opened(QDir::toNativeSeparators(directory.path()));
  return true;
}

QSize DirectoryList::sizeHint() const { return QSize(9, 9) * fontMetrics().height(); }

void DirectoryList::addDirectory(const QString& name, const QString& path, int depth, bool isOpen) {
  auto* item = new QListWidgetItem(name);
  item->setData(openRole, isOpen);
  item->setData(pathRole, path);
  item->setData(depthRole, depth);
  addItem(item);
}

}  // namespace ostrane
