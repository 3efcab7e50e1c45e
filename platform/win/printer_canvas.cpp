/*
 * Turns canvas calls into QPainter operations on one paint device. The drawing methods read Pen,
 * Brush and Font when called and set up the painter again, because the previous call may have left
 * another mode, pen or background on it. The mapping is what carries over between calls. Once the
 * painter has ended, or if it never began, drawing leaves the device untouched, though LineTo and
 * TextOut still move PenPos.
 */
#include "platform/win/printer_canvas.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QVector>
#include <algorithm>
#include <cmath>

#include "platform/win/canvas_font.h"
#include "platform/win/cp1250_qstring.h"
#include "platform/win/pen_dash_pattern.h"
#include "platform/win/raster_shapes.h"

namespace {

QPainter::CompositionMode CompositionOf(CanvasPenMode mode) {
  switch (mode) {
    case CanvasPenMode::Xor: return QPainter::RasterOp_SourceXorDestination;
    case CanvasPenMode::NotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case CanvasPenMode::Merge: return QPainter::RasterOp_SourceOrDestination;
    case CanvasPenMode::Copy: break;
  }
  return QPainter::CompositionMode_SourceOver;
}

// Coordinates far outside any page are pulled in, so that Qt's own sums cannot overflow.
int Near(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -(int64_t{1} << 26), int64_t{1} << 26)); }
QPoint ToQPoint(int x, int y) { return QPoint(Near(x), Near(y)); }

// The box of a figure whose outline runs through its first and last pixel rows and columns.
QRect OutlineBox(const CanvasRect& box) {
  // QRect's corner form includes both corners, and Qt strokes a rectangle at left + width. For
  // Left 0 and Right 10 the right corner is 8, so the width is 9 and the stroke runs through
  // column 9, the last one inside the box.
  return QRect(ToQPoint(box.Left, box.Top), QPoint(Near(int64_t{box.Right} - 2), Near(int64_t{box.Bottom} - 2)));
}

}  // namespace

// The device is held by reference and must outlive the canvas, whose destructor still ends the
// painter on it. If begin fails, IsActive() stays false, which is how a print job finds out that
// the printer did not start.
PrinterCanvas::PrinterCanvas(QPaintDevice& page, int pixelsPerInch)
    : page_(page), pixelsPerInch_(pixelsPerInch > 0 ? pixelsPerInch : std::max(page.logicalDpiY(), 1)) {
  painter_.begin(&page_);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
}

PrinterCanvas::~PrinterCanvas() { End(); }

void PrinterCanvas::End() {
  if (painter_.isActive()) painter_.end();
}

int PrinterCanvas::PageWidth() const { return page_.width(); }
int PrinterCanvas::PageHeight() const { return page_.height(); }

// False means either a Clear pen or an inactive painter, so callers that still fill without a pen
// check isActive() first. The composition mode is set before the Clear exit because that fill uses
// it too.
bool PrinterCanvas::PreparePen() {
  if (!painter_.isActive()) return false;
  const bool rasterOps = painter_.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
  painter_.setCompositionMode(rasterOps ? CompositionOf(Pen.Mode) : QPainter::CompositionMode_SourceOver);
  if (Pen.Style == CanvasPenStyle::Clear) {
    painter_.setPen(Qt::NoPen);
    return false;
  }
  QPen pen(ToQColor(Pen.Color));
  const int width = DrawnPenWidth(Pen);
  pen.setWidth(width);
  pen.setCosmetic(false);
  // Flat caps keep the dashes to their length; round ones would reach into the gaps.
  pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::FlatCap);
  pen.setJoinStyle(width > 1 ? Qt::RoundJoin : Qt::MiterJoin);
  // Qt measures dashes in pen widths, so only at width 1 do the pattern's numbers stay pixels:
  // Dash gives 18 drawn and 6 left out.
  const auto pattern = width == 1 ? PenDashPattern(Pen.Style) : std::span<const int>{};
  if (!pattern.empty()) pen.setDashPattern(QVector<qreal>(pattern.begin(), pattern.end()));
  painter_.setPen(pen);
  // Gaps of styled lines take the brush colour when the brush is solid.
  const bool opaque = Brush.Style == CanvasBrushStyle::Solid;
  painter_.setBackgroundMode(opaque ? Qt::OpaqueMode : Qt::TransparentMode);
  painter_.setBackground(ToQColor(Brush.Color));
  return true;
}

void PrinterCanvas::PrepareBrush(bool forFigure) {
  if (forFigure && Brush.Style == CanvasBrushStyle::Solid)
    painter_.setBrush(ToQColor(Brush.Color));
  else
    painter_.setBrush(Qt::NoBrush);
}

CanvasRect PrinterCanvas::Figure(const CanvasRect& rect) const {
  // QPainter strokes the outline through the first and last pixel rows and columns of the box.
  CanvasRect box = Normalized(rect);
  const int width = DrawnPenWidth(Pen);
  // Half the stroke falls outside its centre line, so the box shrinks by that half: width 4 turns
  // 0..20 into 2..18. A box too small for its pen crosses over (width 6 turns 0..4 into 3..1) and
  // the callers then draw nothing.
  if (Pen.Style == CanvasPenStyle::InsideFrame && width > 1) box = Inflated(box, -(width / 2));
  return box;
}

void PrinterCanvas::LineTo(int x, int y) {
  // The position moves even when nothing is drawn, so a later line starts at the right place.
  const CanvasPoint from = PenPos;
  PenPos = {x, y};
  if (!PreparePen()) return;
  painter_.drawLine(ToQPoint(from.X, from.Y), ToQPoint(x, y));
}

void PrinterCanvas::Polyline(std::span<const CanvasPoint> points) {
  if (points.size() < 2 || !PreparePen()) return;
  QVector<QPoint> q;
  q.reserve(static_cast<qsizetype>(points.size()));
  for (const CanvasPoint& p : points) q.append(ToQPoint(p.X, p.Y));
  painter_.drawPolyline(q.data(), static_cast<int>(q.size()));
}

void PrinterCanvas::Rectangle(const CanvasRect& rect) {
  const CanvasRect box = Figure(rect);
  if (IsEmpty(box) || !painter_.isActive()) return;
  if (!PreparePen()) {
    // Without an outline the fill stops one pixel short on the right and bottom: Right 10 fills up
    // to column 8.
    if (Brush.Style == CanvasBrushStyle::Solid) painter_.fillRect(OutlineBox(box), ToQColor(Brush.Color));
    return;
  }
  PrepareBrush(true);
  painter_.drawRect(OutlineBox(box));
}

void PrinterCanvas::Ellipse(const CanvasRect& rect) {
  const CanvasRect box = Figure(rect);
  if (IsEmpty(box) || !painter_.isActive()) return;
  // The result can be ignored: for a Clear pen the painter now has NoPen, and drawEllipse paints
  // just the interior.
  PreparePen();
  PrepareBrush(true);
  painter_.drawEllipse(OutlineBox(box));
}

void PrinterCanvas::FillRect(const CanvasRect& rect) {
  const CanvasRect box = Normalized(rect);
  if (Brush.Style == CanvasBrushStyle::Clear || IsEmpty(box) || !painter_.isActive()) return;
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // Unlike OutlineBox, this covers the whole box: Right 10 fills up to column 9.
  painter_.fillRect(
      QRect(ToQPoint(box.Left, box.Top), QPoint(Near(int64_t{box.Right} - 1), Near(int64_t{box.Bottom} - 1))),
      ToQColor(Brush.Color));
}

void PrinterCanvas::TextOut(int x, int y, std::string_view cp1250) {
  const QFont font = ToQFont(Font, pixelsPerInch_);
  const QFontMetrics metrics(font, &page_);
  const QString text = Cp1250ToQString(cp1250);
  const int width = metrics.horizontalAdvance(text);
  PenPos = {static_cast<int>(std::min<int64_t>(int64_t{x} + width, INT32_MAX)), y};
  if (!painter_.isActive()) return;
  // A solid brush paints the text's background first; a Clear brush makes FillRect return at once.
  // The sums are done in 64 bits and capped, so text near the int limit cannot wrap round.
  FillRect({x, y, static_cast<int>(std::min<int64_t>(int64_t{x} + width, INT32_MAX)),
            static_cast<int>(std::min<int64_t>(int64_t{y} + metrics.height(), INT32_MAX))});
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_.setBackgroundMode(Qt::TransparentMode);
  painter_.setFont(font);
  painter_.setPen(ToQColor(Font.Color));
  // y is the top of the text but drawText wants the baseline: y 100 with an ascent of 12 draws at
  // 112.
  painter_.drawText(QPointF(Near(x), Near(int64_t{y} + metrics.ascent())), text);
}

int PrinterCanvas::TextWidth(std::string_view cp1250) const {
  return QFontMetrics(ToQFont(Font, pixelsPerInch_), &page_).horizontalAdvance(Cp1250ToQString(cp1250));
}

int PrinterCanvas::TextHeight(std::string_view) const {
  return QFontMetrics(ToQFont(Font, pixelsPerInch_), &page_).height();
}

void PrinterCanvas::SetPixel(int x, int y, uint32_t color) {
  if (!painter_.isActive()) return;
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // The pixel is a logical one: under a scale of 2 it covers 2 by 2 device pixels.
  painter_.fillRect(QRect(ToQPoint(x, y), QSize(1, 1)), ToQColor(color));
}

void PrinterCanvas::CopyRect(const CanvasRect& destRect, const Canvas& source, const CanvasRect& sourceRect) {
  const QImage* picture = source.Picture();
  const CanvasRect d = Normalized(destRect), s = Normalized(sourceRect);
  // A source without an image draws nothing. Both rectangles are normalized, so reversed corners
  // do not mirror the picture.
  if (picture == nullptr || picture->isNull() || IsEmpty(d) || IsEmpty(s) || !painter_.isActive()) return;
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_.drawImage(QRectF(d.Left, d.Top, double(d.Right) - d.Left, double(d.Bottom) - d.Top), *picture,
                     QRectF(s.Left, s.Top, double(s.Right) - s.Left, double(s.Bottom) - s.Top));
}

CanvasRect PrinterCanvas::ClipRect() const {
  // In logical units, rounded up so that a partly visible last pixel counts: 2480 device pixels at
  // scale 1.5 give 1654.
  return {0, 0, static_cast<int>(std::ceil(PageWidth() / scale_)), static_cast<int>(std::ceil(PageHeight() / scale_))};
}

void PrinterCanvas::SetIsotropicMapping(int windowWidth, int windowHeight, int viewportWidth, int viewportHeight) {
  if (windowWidth <= 0 || windowHeight <= 0 || viewportWidth <= 0 || viewportHeight <= 0) return;
  // The smaller ratio keeps the whole window visible: 1200 x 800 on 2480 x 3508 gives about 2.07,
  // not 4.39. The transform replaces the earlier one, so repeated calls do not multiply.
  scale_ = std::min(double(viewportWidth) / windowWidth, double(viewportHeight) / windowHeight);
  if (painter_.isActive()) painter_.setWorldTransform(QTransform::fromScale(scale_, scale_));
}

void PrinterCanvas::ResetMapping() {
  scale_ = 1.0;
  if (painter_.isActive()) painter_.resetTransform();
}
