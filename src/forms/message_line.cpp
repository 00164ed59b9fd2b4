#include "forms/message_line.h"

#include <QPainter>
#include <algorithm>

namespace ostrane {
namespace {

// QLabel itself wraps only between words, and would cut off a long path.
constexpr int textFlags = int{Qt::AlignTop} | Qt::TextWrapAnywhere;

}  // namespace

MessageLine::MessageLine(QWidget* parent) : QLabel(parent) {
  setObjectName("Message");
  setTextFormat(Qt::PlainText);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
}

void MessageLine::say(const QString& message) {
  setText(message);
  const int needed = fontMetrics().boundingRect(rect(), textFlags, message).height();
  setFixedHeight(std::max(needed, sizeHint().height()));
}

QSize MessageLine::sizeHint() const { return {0, 2 * fontMetrics().lineSpacing() + 2}; }

QSize MessageLine::minimumSizeHint() const { return sizeHint(); }

void MessageLine::paintEvent(QPaintEvent* /*event*/) {
  // A palette has no colour for errors: take the red that stands out from its background.
  const bool dark = palette().window().color().lightnessF() < 0.5F;
  QPainter painter(this);
  painter.setPen(dark ? QColor(255, 130, 130) : QColor(190, 0, 0));
  painter.drawText(rect(), textFlags, text());
}

}  // namespace ostrane
