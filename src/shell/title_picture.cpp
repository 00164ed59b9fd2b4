/*
 * Lays a panel in the window colour over a darker background and puts the title in large type on
 * it. resizeEvent() gives the panel the widget's width but a fixed height, so a lower widget
 * simply cuts it off.
 */
#include "shell/title_picture.h"

#include <QLabel>

#include "forms/twips.h"

namespace ostrane {

TitlePicture::TitlePicture() : picture_(new QWidget(this)) {
  setBackgroundRole(QPalette::Dark);
  setAutoFillBackground(true);

  picture_->setObjectName("Picture1");
  picture_->setBackgroundRole(QPalette::Window);
  picture_->setAutoFillBackground(true);

  auto* title = new QLabel("Ostrane", picture_);
  title->setObjectName("Label1");
  title->setFont(QFont("黑体", 42, QFont::Normal));
  title->move(twips(360), twips(840));
  // The size is a minimum: where the font needs more room, the label grows.
  title->resize(title->sizeHint().expandedTo(twips(6375, 1215)));
}

QSize TitlePicture::sizeHint() const { return twips(6840, 3480); }

void TitlePicture::resizeEvent(QResizeEvent* /*event*/) { picture_->resize(width(), twips(8295)); }

}  // namespace ostrane
