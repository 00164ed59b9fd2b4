#pragma once

#include <QWidget>

class QLabel;

namespace ostrane {

/// 参数错误: the small modeless window for one line from the pile calculators.
/// It is no QDialog, which would answer to Enter and Escape.
class NoticeDialog : public QWidget {
 public:
  NoticeDialog();

  /// Empties the caption, for as long as this dialog lives.
  void clearCaption();
  /// Shows the dialog with this text.
  void announce(const QString& text);

 private:
  QLabel* text_;
};

}  // namespace ostrane
