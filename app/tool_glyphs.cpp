/*
 * Paints the tool pictures as vector shapes on a grid of 32 by 32 units. DrawToolGlyph makes a
 * transparent pixmap, scales the painter from grid units to pixels and calls one drawing function
 * for the glyph. Those functions set their own pens and brushes and paint from back to front, so
 * the order of the steps within them matters.
 */
#include "app/tool_glyphs.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor Outline(40, 40, 40);
const QColor Glass(190, 225, 250);
const QColor Handle(120, 70, 30);
const QColor Road(90, 90, 90);
const QColor StartFlag(0, 150, 0);
const QColor EndFlag(200, 0, 0);

void Magnifier(QPainter& p, bool plus) {
  // The lens top-left, the handle towards the bottom-right corner.
  p.setPen(QPen(Handle, 5, Qt::SolidLine, Qt::RoundCap));
  // Starts about 9.2 units from the lens centre, inside its radius of 10, so the lens drawn next
  // covers this end.
  p.drawLine(QPointF(19.5, 19.5), QPointF(28, 28));
  p.setPen(QPen(Outline, 2.5));
  p.setBrush(Glass);
  p.drawEllipse(QPointF(13, 13), 10, 10);
  p.setPen(QPen(Outline, 3, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(8, 13), QPointF(18, 13));
  if (plus) p.drawLine(QPointF(13, 8), QPointF(13, 18));
}

void Flag(QPainter& p, QPointF foot, const QColor& colour) {
  p.setPen(QPen(Outline, 1.5));
  p.drawLine(foot, foot - QPointF(0, 11));
  p.setBrush(colour);
  // y grows downwards, so subtracting moves up, and subtracting -7 moves right. A foot at (5, 27)
  // puts the cloth at (5, 16), (12, 19) and (5, 22).
  p.drawPolygon(QPolygonF({foot - QPointF(0, 11), foot - QPointF(-7, 8), foot - QPointF(0, 5)}));
}

void RoutePicture(QPainter& p) {
  QPainterPath road(QPointF(5, 27));
  road.cubicTo(QPointF(28, 27), QPointF(2, 14), QPointF(26, 12));
  // drawPath fills with the current brush, so it has to be off for an open curve. The same path is
  // drawn twice, wide grey and then thin dashed white, which gives the lane marking.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Road, 5, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(road);
  p.setPen(QPen(Qt::white, 1, Qt::DashLine, Qt::FlatCap));
  p.drawPath(road);
  Flag(p, QPointF(5, 27), StartFlag);
  Flag(p, QPointF(26, 12), EndFlag);
}

void CentrePicture(QPainter& p) {
  p.setPen(QPen(EndFlag, 2.5));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(16, 16), 12, 12);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(16, 16), 6.5, 6.5);
  p.setPen(QPen(Outline, 1.5));
  p.drawLine(QPointF(16, 1), QPointF(16, 31));
  p.drawLine(QPointF(1, 16), QPointF(31, 16));
  p.setPen(Qt::NoPen);
  p.setBrush(EndFlag);
  p.drawEllipse(QPointF(16, 16), 2.5, 2.5);
}

void SettingsPicture(QPainter& p) {
  // Three slider tracks, each with its knob at another place.
  const double knobs[] = {10, 22, 15};
  for (int i = 0; i < 3; ++i) {
    // The tracks lie at y = 7, 16 and 25.
    const double y = 7 + 9 * i;
    p.setPen(QPen(Outline, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, y), QPointF(28, y));
    p.setPen(QPen(Outline, 1.5));
    p.setBrush(QColor(70, 120, 200));
    p.drawRect(QRectF(knobs[i] - 3, y - 4, 6, 8));
  }
}

void ExitPicture(QPainter& p) {
  // The door frame, the door swung open into the room, and an arrow leaving through it.
  p.setPen(QPen(Outline, 2));
  p.setBrush(QColor(60, 60, 60));
  p.drawRect(QRectF(12, 3, 16, 26));
  p.setBrush(QColor(170, 110, 60));
  p.drawPolygon(QPolygonF({QPointF(12, 3), QPointF(20, 7), QPointF(20, 31), QPointF(12, 29)}));
  p.setBrush(Qt::yellow);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(17.5, 18), 1.3, 1.3);
  p.setPen(QPen(EndFlag, 3, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(11, 16), QPointF(2.5, 16));
  p.setPen(Qt::NoPen);
  p.setBrush(EndFlag);
  p.drawPolygon(QPolygonF({QPointF(1, 16), QPointF(6, 11), QPointF(6, 21)}));
}

}  // namespace

QPixmap DrawToolGlyph(ToolGlyph glyph, int size) {
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  // Dividing by 32.0 keeps the fraction: size 48 scales by 1.5, while whole-number division would
  // give 0 below 32.
  p.scale(size / 32.0, size / 32.0);
  switch (glyph) {
    case ToolGlyph::ZoomIn: Magnifier(p, true); break;
    case ToolGlyph::ZoomOut: Magnifier(p, false); break;
    case ToolGlyph::Route: RoutePicture(p); break;
    case ToolGlyph::Centre: CentrePicture(p); break;
    case ToolGlyph::Settings: SettingsPicture(p); break;
    case ToolGlyph::Exit: ExitPicture(p); break;
  }
  return picture;
}
