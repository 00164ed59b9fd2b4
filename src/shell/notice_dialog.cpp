/*
 * Builds one small tool window with a line of text and a button that hides it, so the same window
 * serves message after message. announce() sets the text, fits the fixed size to it, and only then
 * places and shows the window.
 */
#include "shell/notice_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include "forms/twips.h"
#include "shell/window_set.h"

namespace ostrane {

NoticeDialog::NoticeDialog()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      text_(new QLabel("Label1", this)) {
  setObjectName("Dialog");
  setWindowTitle("参数错误");
  text_->setObjectName("Label1");
  text_->setMinimumWidth(twips(1815));

  auto* ok = new QPushButton("确定", this);
  ok->setObjectName("OKButton");
  connect(ok, &QPushButton::clicked, this, &QWidget::hide);

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(text_, 1);
  layout->addWidget(ok);
}

void NoticeDialog::clearCaption() { setWindowTitle({}); }

void NoticeDialog::announce(const QString& text) {
  text_->setText(text);
  setFixedSize(layout()->sizeHint().expandedTo(twips(2892, 636)));
  // Only a hidden dialog is placed. One that is still on screen stays where the user has moved it.
  if (isHidden()) setGeometry({QPoint(twips(2760), twips(3756)), size()});
  // Showing comes before the title below, because windowHandle() is null until the native window
  // exists.
  bringForward(*this);
  // Qt would put the program's name into an empty title bar.
  if (windowTitle().isEmpty()) windowHandle()->setTitle(" ");
}

}  // namespace ostrane
