#include "foundations/windows/directory_list.h"

#include <QDir>
#include <QStyledItemDelegate>
#include <algorithm>

namespace ostrane {
namespace {

constexpr int pathRole = Qt::UserRole;
constexpr int depthRole = Qt::UserRole + 1;

/// Shifts each row by its depth. Leading blanks would spoil finding a row by typing its name.
class IndentingDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem shifted = option;
    shifted.rect.adjust(indentOf(index), 0, 0, 0);
    QStyledItemDelegate::paint(painter, shifted, index);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QStyledItemDelegate::sizeHint(option, index) + QSize(indentOf(index), 0);
  }

 private:
  static int indentOf(const QModelIndex& index) { return 8 * index.data(depthRole).toInt(); }
};

/// The root first, the directory itself last.
QList<QDir> wayDownTo(QDir directory) {
  QList<QDir> way{directory};
  while (!directory.isRoot() && directory.cdUp()) way.prepend(directory);
  return way;
}

}  // namespace

DirectoryList::DirectoryList(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new IndentingDelegate(this));
  connect(this, &QListWidget::itemActivated, this,
          [this](const QListWidgetItem* item) { open(item->data(pathRole).toString()); });
  if (!open(QDir::currentPath())) open(QDir::rootPath());
}

bool DirectoryList::open(const QString& path) {
  const QDir directory(path);
  if (!directory.isReadable()) return false;
  clear();

  const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
  for (const QDir& step : wayDownTo(directory)) {
    const QString name = step.isRoot() ? QDir::toNativeSeparators(step.path()) : step.dirName();
    addDirectory(name, step.path(), count(), openIcon);
  }
  const int depth = count();
  const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
  for (const QString& name : directory.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    addDirectory(name, directory.filePath(name), depth, closedIcon);
  }
  setCurrentRow(depth - 1);
  scrollToItem(item(std::max(depth - 2, 0)), PositionAtTop);  // keeps the way up in view

  emit opened(QDir::toNativeSeparators(directory.path()));
  return true;
}

QSize DirectoryList::sizeHint() const { return QSize(9, 9) * fontMetrics().height(); }

void DirectoryList::addDirectory(const QString& name, const QString& path, int depth,
                                 const QIcon& icon) {
  auto* item = new QListWidgetItem(icon, name);
  item->setData(pathRole, path);
  item->setData(depthRole, depth);
  addItem(item);
}

}  // namespace ostrane
