#pragma once

#include <QWidget>

namespace ostrane {

/// The client area of the main window: a tall panel with the program's name, as wide as the
/// window and cut off by it, above the workspace colour.
class TitlePicture : public QWidget {
 public:
  TitlePicture();

  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* picture_;
};

}  // namespace ostrane
