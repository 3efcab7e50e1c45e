/*
 * Paints each cursor into a fresh transparent image. CursorImage sets the thin black pen and white
 * brush that the drawing helpers rely on, picks one figure by cursor number and adds the arrow for
 * the pick cursors. CursorHotSpot must stay in step with those drawings.
 */
#include "platform/win/cursor_images.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace {

// The arrow reaches no further right than x = 9, at y = 9; the pick figures stay clear of it.
void DrawArrow(QPainter& p) {
  const QPolygon arrow({{0, 0}, {0, 13}, {3, 10}, {6, 16}, {8, 15}, {5, 9}, {9, 9}});
  p.drawPolygon(arrow);
}

// Order matters: the white filling of the glass covers the map lines behind it.
void DrawHourglass(QPainter& p) {
  // A folded map behind an hourglass.
  p.drawPolygon(QPolygon({{2, 6}, {10, 3}, {20, 6}, {29, 3}, {29, 25}, {20, 28}, {10, 25}, {2, 28}}));
  p.drawLine(10, 3, 10, 25);
  p.drawLine(20, 6, 20, 28);
  p.drawRect(9, 6, 13, 2);
  p.drawRect(9, 24, 13, 2);
  p.drawPolygon(QPolygon({{10, 8}, {21, 8}, {16, 16}, {21, 24}, {10, 24}, {15, 16}}));
  // Only the sand is black; restore() brings the white brush back.
  p.save();
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygon({{12, 22}, {19, 22}, {15, 18}}));
  p.restore();
}

void DrawFilmCamera(QPainter& p) {
  p.drawEllipse(12, 8, 7, 7);
  p.drawEllipse(20, 8, 7, 7);
  p.drawRect(11, 16, 15, 10);
  p.drawPolygon(QPolygon({{26, 19}, {31, 16}, {31, 26}, {26, 23}}));
}

void DrawStillCamera(QPainter& p) {
  p.drawRect(9, 14, 21, 14);
  p.drawRect(13, 11, 6, 3);
  p.drawEllipse(15, 16, 10, 10);
  p.drawEllipse(18, 19, 4, 4);
}

void DrawQuestionMark(QPainter& p) {
  QPainterPath mark;
  mark.moveTo(13, 13);
  mark.cubicTo(13, 6, 27, 6, 27, 13);
  mark.cubicTo(27, 18, 20, 18, 20, 24);
  QPen outline(Qt::black, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // The same path is stroked twice: white 2 wide over black 5 wide leaves a black rim of 1.5 on
  // each side.
  p.strokePath(mark, outline);
  p.strokePath(mark, QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawEllipse(18, 26, 4, 4);
}

}  // namespace

QImage CursorImage(CursorId cursor) {
  if (cursor != CursorId::Busy && cursor != CursorId::PickStart && cursor != CursorId::PickWaypoint &&
      cursor != CursorId::PickEnd)
    return {};
  QImage image(CursorImageSize, CursorImageSize, QImage::Format_ARGB32);
  // A new QImage holds uninitialised pixels, so it is cleared before painting.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  switch (cursor) {
    case CursorId::Busy: DrawHourglass(p); break;
    case CursorId::PickStart: DrawFilmCamera(p); break;
    case CursorId::PickWaypoint: DrawStillCamera(p); break;
    case CursorId::PickEnd: DrawQuestionMark(p); break;
    default: break;
  }
  if (cursor != CursorId::Busy) DrawArrow(p);
  return image;
}

QPoint CursorHotSpot(CursorId cursor) {
  return cursor == CursorId::Busy ? QPoint(CursorImageSize / 2, CursorImageSize / 2) : QPoint(0, 0);
}
