#pragma once

#include <QDir>
#include <QListWidget>

namespace ostrane {

/// The root first, the directory itself last.
QList<QDir> wayDownTo(QDir directory);

/// Shows the way from the root down to one directory, and that directory's subdirectories.
/// A double click or Enter opens any of them. It starts in the current directory.
class DirectoryList : public QListWidget {
  Q_OBJECT

 public:
  explicit DirectoryList(QWidget* parent);

  /// Returns false, and changes nothing, if the directory cannot be read.
  bool open(const QString& path);

  QSize sizeHint() const override;

 signals:
  /// The path is written with the system's own separator.
  void opened(const QString& path);

 private:
  void addDirectory(const QString& name, const QString& path, int depth, bool isOpen);
};

}  // namespace ostrane
