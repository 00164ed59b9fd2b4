/*
 * Paints a fixed explanatory drawing, plan above and section below, on a black ground. Coordinates
 * are absolute, with y growing downward, and nothing scales them, so the widget's size is fixed to
 * match. The paint event fills the ground and sets the font before the two views draw over it. The
 * helpers share the painter's state: drawDimension leaves a green pen behind, so a view sets its
 * own pen before it draws on.
 */
#include "foundations/windows/raft_diagram.h"

#include <QPainter>

#include "forms/twips.h"

namespace ostrane {
namespace {

// The drawing is 201 × 321 units. Both views share the x of the walls and of the raft's edges.
constexpr QSize sheet = twips(3015, 4815);
constexpr int wall = 4;
constexpr int wallsX[] = {48, 76, 106, 134};  // the left face of each wall
constexpr int tubeLeft = wallsX[0];
constexpr int tubeRight = wallsX[3] + wall;
constexpr int raftLeft = 12;
constexpr int raftRight = 178;

QPen pen(Qt::GlobalColor colour, Qt::PenStyle style = Qt::SolidLine) { return {colour, 1, style}; }

void drawText(QPainter& painter, QPoint centre, const char* text) {
  painter.drawText(QRect(centre - QPoint(15, 10), QSize(30, 20)), Qt::AlignCenter, text);
}

void drawTick(QPainter& painter, QPoint at) {
  painter.drawLine(at + QPoint(-3, 3), at + QPoint(3, -3));
}

void drawDimension(QPainter& painter, QPoint from, QPoint to, const char* name) {
  painter.setPen(pen(Qt::green));
  painter.drawLine(from, to);
  drawTick(painter, from);
  drawTick(painter, to);
  // Equal y means a horizontal dimension, named 8 below its middle; a vertical one is named 9 to
  // the right.
  drawText(painter, (from + to) / 2 + (from.y() == to.y() ? QPoint(0, 8) : QPoint(9, 0)), name);
}

void drawVerticalArrow(QPainter& painter, int x, int tailY, int tipY) {
  // The barbs end 5 units behind the tip, on the tail's side, whether the arrow points down or up.
  const int barbY = tipY + (tipY > tailY ? -5 : 5);
  painter.drawLine(x, tailY, x, tipY);
  painter.drawLine(x - 2, barbY, x, tipY);
  painter.drawLine(x + 2, barbY, x, tipY);
}

void drawPlan(QPainter& painter) {
  constexpr int top = 40;
  constexpr int height = 84;
  // Three walls and two cells fill the height: 3 × 4 + 2 × 36 = 84.
  constexpr int cell = (height - 3 * wall) / 2;
  const QRect tube(tubeLeft, top, tubeRight - tubeLeft, height);

  // The walls are what lies between the tube's outline and its five rooms.
  painter.setPen(pen(Qt::yellow));
  painter.drawRect(tube);
  const auto drawRoom = [&](int strip, int y, int depth) {
    // A room runs from the right face of one wall to the left face of the next: strip 0 spans x
    // from 52 to 76.
    painter.drawRect(wallsX[strip] + wall, y, wallsX[strip + 1] - wallsX[strip] - wall, depth);
  };
  drawRoom(1, top + wall, height - 2 * wall);
  for (const int y : {top + wall, top + 2 * wall + cell}) {
    drawRoom(0, y, cell);
    drawRoom(2, y, cell);
  }

  // Doors: from each cell into the middle strip, and out at both its ends.
  painter.setPen(pen(Qt::cyan));
  painter.setBrush(Qt::black);
  for (const int y : {top + 16, top + height - 28}) {
    painter.drawRect(wallsX[1], y, wall, 12);
    painter.drawRect(wallsX[2], y, wall, 12);
  }
  for (const int y : {top, top + height - wall}) painter.drawRect(wallsX[1] + 10, y, 14, wall);
  // With the black brush still set, the rectangles below would paint over the plan.
  painter.setBrush(Qt::NoBrush);

  painter.setPen(pen(Qt::white, Qt::DashLine));
  painter.drawRect(tube.adjusted(-9, -9, 9, 9));

  painter.setPen(pen(Qt::white));
  painter.drawRect(raftLeft, 12, raftRight - raftLeft, 152);
  for (const int x : {raftLeft, raftRight}) {
    for (const int y : {12, 164}) drawTick(painter, {x, y});
  }

  drawDimension(painter, {tubeLeft, top + height + 19}, {tubeRight, top + height + 19}, "L1");
  drawDimension(painter, {tubeRight + 19, top}, {tubeRight + 19, top + height}, "L2");
}

void drawSection(QPainter& painter) {
  constexpr int wallTop = 206;
  constexpr int raftTop = 258;
  constexpr int H = 22;
  constexpr int underside = raftTop + H;
  constexpr int middle = (tubeLeft + tubeRight) / 2;

  painter.setPen(pen(Qt::yellow));
  for (const int x : wallsX) painter.drawRect(x, wallTop, wall, raftTop - wallTop);
  painter.drawLine(tubeLeft, wallTop, tubeRight, wallTop);

  painter.setPen(pen(Qt::white));
  painter.drawRect(raftLeft, raftTop, raftRight - raftLeft, H);
  drawVerticalArrow(painter, middle, wallTop - 28, wallTop - 3);
  drawText(painter, {middle + 11, wallTop - 19}, "G");

  painter.setPen(pen(Qt::magenta));  // the punching cone
  // Each face falls at 45°, so it moves outward by the raft's thickness: from (48, 258) to (26,
  // 280) on the left.
  painter.drawLine(tubeLeft, raftTop, tubeLeft - H, underside);
  painter.drawLine(tubeRight, raftTop, tubeRight + H, underside);

  painter.setPen(pen(Qt::cyan));
  // The start is six steps of 12 left of the middle, so one arrow stands on the middle line; x
  // runs from 21 to 177.
  for (int x = middle - 72; x < raftRight; x += 12) {
    drawVerticalArrow(painter, x, underside + 16, underside + 2);
  }
  drawText(painter, {middle, underside + 27}, "R");

  drawDimension(painter, {raftRight + 6, raftTop}, {raftRight + 6, underside}, "H");
}

}  // namespace

RaftDiagram::RaftDiagram(QWidget* parent) : QWidget(parent) { setFixedSize(sheet); }

void RaftDiagram::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(0.5, 0.5);  // so that a line covers whole pixels
  QFont lettering = font();
  // A size in pixels keeps the letters in proportion to the fixed boxes of drawText, whatever
  // point size the widget's font has.
  lettering.setPixelSize(12);
  painter.setFont(lettering);
  drawPlan(painter);
  drawSection(painter);
}

}  // namespace ostrane
