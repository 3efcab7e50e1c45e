/*
 * Draws into a 32-bit image, mostly by writing its scan lines directly, with QPainter used for
 * text alone. Lines, rectangles and ellipses go through a Figure, which clips their pixels, drops
 * gaps and filling when the brush is clear, and combines the rest with the picture in the pen's
 * mode. FillRect, TextOut, SetPixel and CopyRect overwrite the picture whatever that mode is.
 * dashPosition_ carries the pattern of a styled line from one LineTo to the next until MoveTo
 * restarts it; Polyline and Rectangle run their own pattern and put the old position back.
 */
#include "platform/win/image_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "platform/win/canvas_font.h"
#include "platform/win/cp1250_qstring.h"
#include "platform/win/pen_dash_pattern.h"
#include "platform/win/raster_shapes.h"

namespace {

// Works on the low 24 bits and sets the top byte to 0xFF, as Format_RGB32 expects. With Xor,
// 0x0000FF on white 0xFFFFFF gives 0xFFFF00, and the same paint again gives white back, which is
// how a figure is erased by drawing it twice.
QRgb Combine(QRgb picture, QRgb paint, CanvasPenMode mode) {
  const uint32_t d = picture & 0xFFFFFFu, s = paint & 0xFFFFFFu;
  uint32_t r = s;
  switch (mode) {
    case CanvasPenMode::Copy: r = s; break;
    case CanvasPenMode::Xor: r = d ^ s; break;
    case CanvasPenMode::NotXor: r = ~(d ^ s) & 0xFFFFFFu; break;
    case CanvasPenMode::Merge: r = d | s; break;
  }
  return 0xFF000000u | r;
}

// Needs at least one point, since it starts from points[0].
CanvasRect BoundsOf(std::span<const CanvasPoint> points) {
  CanvasRect box{points[0].X, points[0].Y, points[0].X, points[0].Y};
  for (const CanvasPoint& p : points) {
    box.Left = std::min(box.Left, p.X), box.Top = std::min(box.Top, p.Y);
    box.Right = std::max(box.Right, p.X), box.Bottom = std::max(box.Bottom, p.Y);
  }
  return box;  // Right and Bottom are the last points themselves here
}

}  // namespace

// The pixels of one drawing call, in three kinds: pen, gap (the spaces of a styled line, brush
// colour) and brush. They go straight onto the picture when the mode copies or when no pixel
// can come twice (one-pixel pens); otherwise they are gathered in a mask over the figure's
// bounds, where pen beats gap beats brush, and combined with the picture once at the end.
class ImageCanvas::Figure {
 public:
  // The numeric order is the priority: Add and AddRow keep the larger value in a mask cell, so
  // None must stay lowest and PenKind highest.
  enum Kind : uint8_t { None, BrushKind, GapKind, PenKind };

  // The bounds are cut to the picture here, so Put and the destructor need no checks of their own.
  // Gathering is skipped in Copy mode even when asked for, because writing the same colour twice
  // changes nothing.
  Figure(QImage& image, const CanvasPen& pen, const CanvasBrush& brush, const CanvasRect& bounds, bool gather)
      : image_(image),
        mode_(pen.Mode),
        pen_(ToQRgb(pen.Color)),
        brush_(ToQRgb(brush.Color)),
        brushSolid_(brush.Style == CanvasBrushStyle::Solid),
        bounds_(Intersection(bounds, {0, 0, image.width(), image.height()})),
        gather_(gather && mode_ != CanvasPenMode::Copy && !IsEmpty(bounds_)) {
    if (image_.isNull()) return;
    // bits() detaches the image from any shared copy, so the pointer belongs to this picture
    // alone. It is kept for the figure's lifetime, during which the image must not be replaced or
    // shared.
    bits_ = image_.bits();
    stride_ = image_.bytesPerLine();
    if (gather_) mask_.assign(size_t(bounds_.Width()) * size_t(bounds_.Height()), None);
  }
  Figure(const Figure&) = delete;
  Figure& operator=(const Figure&) = delete;

  // A gathered figure reaches the picture only here, so the Figure must go out of scope before
  // anything reads or draws over those pixels.
  ~Figure() {
    if (!gather_) return;
    for (int y = bounds_.Top; y < bounds_.Bottom; ++y)
      for (int x = bounds_.Left; x < bounds_.Right; ++x) {
        const uint8_t kind = mask_[Index(x, y)];
        if (kind != None) Put(x, y, kind);
      }
  }

  void Add(int x, int y, Kind kind) {
    if (x < bounds_.Left || y < bounds_.Top || x >= bounds_.Right || y >= bounds_.Bottom) return;
    // Gaps and filling vanish with a clear brush, leaving the picture beneath them as it was.
    if (kind != PenKind && !brushSolid_) return;
    if (gather_) {
      uint8_t& cell = mask_[Index(x, y)];
      cell = std::max<uint8_t>(cell, kind);
    } else {
      Put(x, y, kind);
    }
  }

  // Pixels first .. last - 1 of row y, all of one kind.
  void AddRow(int y, int first, int last, Kind kind) {
    if (y < bounds_.Top || y >= bounds_.Bottom) return;
    // After clipping, first may equal or pass last; the next line drops such a run before the mask
    // is indexed.
    first = std::max(first, bounds_.Left), last = std::min(last, bounds_.Right);
    if (first >= last || (kind != PenKind && !brushSolid_)) return;
    if (gather_) {
      uint8_t* cell = &mask_[Index(first, y)];
      for (int x = first; x < last; ++x, ++cell) *cell = std::max<uint8_t>(*cell, kind);
      return;
    }
    auto* line = reinterpret_cast<QRgb*>(bits_ + qsizetype(y) * stride_);
    const QRgb paint = kind == PenKind ? pen_ : brush_;
    for (int x = first; x < last; ++x) line[x] = Combine(line[x], paint, mode_);
  }

  const CanvasRect& Bounds() const { return bounds_; }

 private:
  size_t Index(int x, int y) const {
    return size_t(y - bounds_.Top) * size_t(bounds_.Width()) + size_t(x - bounds_.Left);
  }
  void Put(int x, int y, uint8_t kind) {
    auto* line = reinterpret_cast<QRgb*>(bits_ + qsizetype(y) * stride_);
    line[x] = Combine(line[x], kind == PenKind ? pen_ : brush_, mode_);
  }

  QImage& image_;
  CanvasPenMode mode_;
  QRgb pen_, brush_;
  bool brushSolid_;
  CanvasRect bounds_;  // within the picture
  // Initialized from mode_ and bounds_, so it must stay declared after both.
  bool gather_;
  uchar* bits_ = nullptr;
  qsizetype stride_ = 0;
  // One Kind per pixel of bounds_, row by row; empty unless gather_ is set.
  std::vector<uint8_t> mask_;
};

// Negative sizes become 0, which gives a null image that drawing leaves alone. A new picture is
// white.
ImageCanvas::ImageCanvas(int width, int height, int pixelsPerInch)
    : image_(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32), pixelsPerInch_(pixelsPerInch) {
  image_.fill(0xFFFFFFFFu);
}

void ImageCanvas::MoveTo(int x, int y) {
  PenPos = {x, y};
  dashPosition_ = 0;
}

// Draws only the stretch of the line that can meet the figure's bounds, but counts the pattern
// from the line's true start. If the first 4 pixels are clipped away, i starts at 4 and the dashes
// fall where they would have fallen unclipped.
void ImageCanvas::ThinLine(int x0, int y0, int x1, int y1, Figure& figure) {
  const LinePixels line(x0, y0, x1, y1);
  const CanvasRect& b = figure.Bounds();
  // IndicesWithin takes inclusive edges, hence the - 1 on the exclusive Right and Bottom.
  const auto [first, last] = line.IndicesWithin(b.Left, b.Top, int64_t{b.Right} - 1, int64_t{b.Bottom} - 1);
  const auto pattern = PenDashPattern(Pen.Style);
  for (int64_t i = first; i < last; ++i) {
    const CanvasPoint p = line.At(i);
    figure.Add(p.X, p.Y, DashOn(pattern, dashPosition_ + i) ? Figure::PenKind : Figure::GapKind);
  }
  // Advances by the full length, clipped part included, so that the next joined line continues the
  // pattern in step.
  dashPosition_ += line.Length();
}

// Stamps the round pen tip on every pixel of the line. Neighbouring stamps overlap heavily, so for
// modes other than Copy the figure must gather, or Xor would flip the same pixel many times. Wide
// lines have no dashes and leave dashPosition_ alone.
void ImageCanvas::WideLine(int x0, int y0, int x1, int y1, Figure& figure) {
  const LinePixels line(x0, y0, x1, y1);
  const int width = PenWidth();
  const std::vector<CanvasPoint> tip = PenTip(width);
  const CanvasRect& b = figure.Bounds();
  const int reach = width;  // a tip never reaches further from its centre
  // The bounds are widened by the reach because a centre outside them can still put part of its
  // tip inside. The 64-bit sums keep edges near the int limits from overflowing.
  const auto [first, last] = line.IndicesWithin(int64_t{b.Left} - reach, int64_t{b.Top} - reach,
                                                int64_t{b.Right} + reach, int64_t{b.Bottom} + reach, true);
  for (int64_t i = first; i < last; ++i) {
    const CanvasPoint p = line.At(i);
    for (const CanvasPoint& t : tip) figure.Add(p.X + t.X, p.Y + t.Y, Figure::PenKind);
  }
}

void ImageCanvas::LineTo(int x, int y) {
  const CanvasPoint from = PenPos;
  // The position moves even with a clear pen, which draws nothing.
  PenPos = {x, y};
  if (Pen.Style == CanvasPenStyle::Clear) return;
  const CanvasPoint ends[] = {from, {x, y}};
  if (ThinPen()) {
    Figure figure(image_, Pen, Brush, ClipRect(), false);
    ThinLine(from.X, from.Y, x, y, figure);
  } else {
    // BoundsOf includes the last point, while a figure's right and bottom edges are exclusive. The
    // extra 1 makes up for that: with width 5 and a rightmost point at 20 the edge is 26, so
    // pixels up to 25 are covered.
    Figure figure(image_, Pen, Brush, Inflated(BoundsOf(ends), PenWidth() + 1), true);
    WideLine(from.X, from.Y, x, y, figure);
  }
}

void ImageCanvas::Polyline(std::span<const CanvasPoint> points) {
  if (points.size() < 2 || Pen.Style == CanvasPenStyle::Clear) return;
  if (ThinPen()) {
    // The figure starts its own pattern at 0, running on through its joints; restoring the saved
    // position lets an interrupted run of LineTo calls continue as if nothing had come between.
    const long long saved = dashPosition_;
    dashPosition_ = 0;
    Figure figure(image_, Pen, Brush, ClipRect(), false);
    for (size_t i = 1; i < points.size(); ++i)
      ThinLine(points[i - 1].X, points[i - 1].Y, points[i].X, points[i].Y, figure);
    dashPosition_ = saved;
  } else {
    Figure figure(image_, Pen, Brush, Inflated(BoundsOf(points), PenWidth() + 1), true);
    for (size_t i = 1; i < points.size(); ++i)
      WideLine(points[i - 1].X, points[i - 1].Y, points[i].X, points[i].Y, figure);
  }
}

void ImageCanvas::Rectangle(const CanvasRect& rect) {
  const CanvasRect box = Normalized(rect);
  if (IsEmpty(box)) return;
  if (Pen.Style == CanvasPenStyle::Clear) {
    // Without an outline the filling stops one pixel short on the right and at the bottom.
    Figure figure(image_, Pen, Brush, {box.Left, box.Top, box.Right - 1, box.Bottom - 1}, false);
    const CanvasRect& b = figure.Bounds();
    for (int y = b.Top; y < b.Bottom; ++y) figure.AddRow(y, b.Left, b.Right, Figure::BrushKind);
    return;
  }
  const bool thin = ThinPen();
  // A frame one pixel wide or high is all outline, whatever the style.
  const bool flat = int64_t{box.Right} - box.Left < 2 || int64_t{box.Bottom} - box.Top < 2;
  const bool styled = thin && Pen.Style != CanvasPenStyle::Solid && Pen.Style != CanvasPenStyle::InsideFrame && !flat;
  // A wide pen is centred on the frame's edge pixels, but InsideFrame stays within the box. With
  // width 5 and Left 0, out is 2, outer starts at -2 and inner at 3, so the stroke covers -2 to 2.
  const int out = thin || Pen.Style == CanvasPenStyle::InsideFrame ? 0 : (PenWidth() - 1) / 2;
  const CanvasRect outer = Inflated(box, out);
  const CanvasRect inner = Inflated(outer, thin ? -1 : -PenWidth());
  Figure figure(image_, Pen, Brush, outer, !thin);
  const CanvasRect& b = figure.Bounds();
  for (int y = b.Top; y < b.Bottom; ++y) {
    // Rows above or below the inner area, or all rows when the stroke leaves no inside, are
    // outline across their whole width. A styled frame leaves them for the lines drawn afterwards.
    if (y < inner.Top || y >= inner.Bottom || inner.Left >= inner.Right) {
      if (!styled) figure.AddRow(y, b.Left, b.Right, Figure::PenKind);
      continue;
    }
    if (!styled) {
      figure.AddRow(y, b.Left, inner.Left, Figure::PenKind);
      figure.AddRow(y, inner.Right, b.Right, Figure::PenKind);
    }
    figure.AddRow(y, inner.Left, inner.Right, Figure::BrushKind);
  }
  if (styled) {
    // A styled frame runs its pattern once round, clockwise from the top-left corner.
    const long long saved = dashPosition_;
    dashPosition_ = 0;
    const int r = box.Right - 1, btm = box.Bottom - 1;
    // Each side leaves out its end pixel, where the next side begins, so no corner is combined
    // twice. For a box 3 wide and 2 high the sides draw 2, 1, 2 and 1 pixels, which is all 6 once.
    ThinLine(box.Left, box.Top, r, box.Top, figure);
    ThinLine(r, box.Top, r, btm, figure);
    ThinLine(r, btm, box.Left, btm, figure);
    ThinLine(box.Left, btm, box.Left, box.Top, figure);
    dashPosition_ = saved;
  }
}

void ImageCanvas::Ellipse(const CanvasRect& rect) {
  const CanvasRect box = Normalized(rect);
  if (IsEmpty(box)) return;
  const bool clear = Pen.Style == CanvasPenStyle::Clear;
  const bool thin = ThinPen();
  if (clear || thin) {
    // Pen on the pixels with a side neighbour outside the ellipse, brush on the rest.
    Figure figure(image_, Pen, Brush, box, false);
    const CanvasRect& b = figure.Bounds();
    const Figure::Kind edge = clear ? Figure::BrushKind : Figure::PenKind;
    for (int y = b.Top; y < b.Bottom; ++y) {
      // A pixel is inside when its left, right, upper and lower neighbours all belong to the
      // ellipse. For a row 2..8 (end exclusive) between rows 4..6 and 1..9, first is 4 and last is
      // 6: the edge takes 2, 3, 6 and 7, the brush 4 and 5.
      const auto row = EllipseRow(box, y), up = EllipseRow(box, y - 1), down = EllipseRow(box, y + 1);
      const int first = std::max({row.first + 1, up.first, down.first});
      const int last = std::max(first, std::min({row.second - 1, up.second, down.second}));
      // The limits on this run and the third keep the three runs from overlapping even when the
      // row has no inside. This figure does not gather, so a pixel added twice would be combined
      // twice.
      figure.AddRow(y, row.first, std::min(first, row.second), edge);
      figure.AddRow(y, first, last, Figure::BrushKind);
      figure.AddRow(y, std::max(last, row.first), row.second, edge);
    }
    return;
  }
  const int out = Pen.Style == CanvasPenStyle::InsideFrame ? 0 : (PenWidth() - 1) / 2;
  const CanvasRect outer = Inflated(box, out);
  const CanvasRect inner = Inflated(outer, -PenWidth());
  Figure figure(image_, Pen, Brush, outer, true);
  const CanvasRect& b = figure.Bounds();
  for (int y = b.Top; y < b.Bottom; ++y) {
    const auto row = EllipseRow(outer, y);
    auto hole = IsEmpty(inner) ? std::pair<int, int>{0, 0} : EllipseRow(inner, y);
    // The hole is kept within the outer row. When nothing is left of it, it becomes an empty run
    // at the row's end, so the first AddRow paints the whole row in the pen.
    hole = {std::max(hole.first, row.first), std::min(hole.second, row.second)};
    if (hole.first >= hole.second) hole = {row.second, row.second};
    figure.AddRow(y, row.first, hole.first, Figure::PenKind);
    figure.AddRow(y, hole.first, hole.second, Figure::BrushKind);
    figure.AddRow(y, hole.second, row.second, Figure::PenKind);
  }
}

void ImageCanvas::FillRect(const CanvasRect& rect) {
  if (Brush.Style == CanvasBrushStyle::Clear) return;
  // Corners may come in any order; clipping afterwards keeps the direct writes below within each
  // scan line.
  const CanvasRect b = Intersection(Normalized(rect), ClipRect());
  if (IsEmpty(b)) return;
  const QRgb color = ToQRgb(Brush.Color);
  for (int y = b.Top; y < b.Bottom; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(line + b.Left, line + b.Right, color);
  }
}

void ImageCanvas::TextOut(int x, int y, std::string_view cp1250) {
  const QFont& font = QtFont();
  const QFontMetrics& metrics = Metrics();
  const QString text = Cp1250ToQString(cp1250);
  const int width = metrics.horizontalAdvance(text);
  const int height = metrics.height();
  const int64_t right = int64_t{x} + width, bottom = int64_t{y} + height;
  // Set before the visibility test, so text wholly off the picture still moves the position for
  // what follows. The end is capped at INT32_MAX.
  PenPos = {static_cast<int>(std::min<int64_t>(right, INT32_MAX)), y};
  if (x >= Width() || y >= Height() || right <= 0 || bottom <= 0) return;
  // The background goes down first, and before the painter opens, since FillRect writes to the
  // image directly.
  if (Brush.Style == CanvasBrushStyle::Solid) FillRect({x, y, static_cast<int>(right), static_cast<int>(bottom)});
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(font);
  painter.setPen(ToQColor(Font.Color));
  // drawText places the baseline, whereas y is the top of the cell; adding the ascent converts one
  // to the other.
  painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

// Font is a public field that callers change without notice, so the cached copy is compared at
// each use and the Qt font and metrics are rebuilt together when it differs.
const QFont& ImageCanvas::QtFont() const {
  if (!cachedFont_ || !(*cachedFont_ == Font)) {
    cachedFont_ = Font;
    qtFont_ = ToQFont(Font, pixelsPerInch_);
    metrics_.emplace(image_.isNull() ? QFontMetrics(qtFont_) : QFontMetrics(qtFont_, &image_));
  }
  return qtFont_;
}

const QFontMetrics& ImageCanvas::Metrics() const {
  // Called for its effect: it brings metrics_ up to date, and fills it the first time.
  QtFont();
  return *metrics_;
}

int ImageCanvas::TextWidth(std::string_view cp1250) const {
  return Metrics().horizontalAdvance(Cp1250ToQString(cp1250));
}

int ImageCanvas::TextHeight(std::string_view) const { return Metrics().height(); }

uint32_t ImageCanvas::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return NoPixelColor;
  return FromQRgb(image_.pixel(x, y));
}

void ImageCanvas::SetPixel(int x, int y, uint32_t color) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = ToQRgb(color);
}

void ImageCanvas::CopyRect(const CanvasRect& destRect, const Canvas& source, const CanvasRect& sourceRect) {
  const QImage* picture = source.Picture();
  // Leaves the target untouched, unlike a source rectangle that merely lies outside its picture,
  // which copies black.
  if (picture == nullptr || picture->isNull()) return;
  // A shallow copy: when the source is this picture, writing below detaches ours and the copy
  // keeps the pixels as they were, so overlapping copies read unchanged pixels.
  const QImage from =
      picture->format() == QImage::Format_RGB32 ? *picture : picture->convertToFormat(QImage::Format_RGB32);
  const CanvasRect d = Normalized(destRect), s = Normalized(sourceRect);
  const CanvasRect visible = Intersection(d, ClipRect());
  // A non-empty visible area means that d is not empty either, so the divisions by dw and dh below
  // cannot divide by zero.
  if (IsEmpty(visible) || IsEmpty(s)) return;
  const int64_t dw = int64_t{d.Right} - d.Left, dh = int64_t{d.Bottom} - d.Top;
  const int64_t sw = int64_t{s.Right} - s.Left, sh = int64_t{s.Bottom} - s.Top;
  if (dw == sw && dh == sh) {
    // The same size: each row's run of source pixels in one block, black on either side of it
    // and on the rows outside the source.
    const int64_t dx = int64_t{s.Left} - d.Left, dy = int64_t{s.Top} - d.Top;
    // dx turns a target column into a source column. With d.Left 0 and s.Left -3, dx is -3 and
    // from0 is 3, so columns 0 to 2 come out black and column 3 reads source column 0.
    const int64_t from0 = std::clamp<int64_t>(-dx, visible.Left, visible.Right);
    const auto first = static_cast<int>(from0);
    // The lower limit from0 keeps last from falling before first, so the fills on both sides
    // always get valid ranges.
    const auto last = static_cast<int>(std::clamp<int64_t>(from.width() - dx, from0, visible.Right));
    for (int y = visible.Top; y < visible.Bottom; ++y) {
      auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
      const int64_t sy = y + dy;
      if (sy < 0 || sy >= from.height()) {
        std::fill(line + visible.Left, line + visible.Right, 0xFF000000u);
        continue;
      }
      std::fill(line + visible.Left, line + first, 0xFF000000u);
      if (first < last) {
        const auto* src = reinterpret_cast<const QRgb*>(from.constScanLine(static_cast<int>(sy))) + (first + dx);
        std::transform(src, src + (last - first), line + first, [](QRgb pixel) { return pixel | 0xFF000000u; });
      }
      std::fill(line + last, line + visible.Right, 0xFF000000u);
    }
    return;
  }
  for (int y = visible.Top; y < visible.Bottom; ++y) {
    // Picks the nearest source row at or above the exact position, with no blending; columns work
    // the same way. Stretching 2 source pixels over 4 reads 0, 0, 1, 1. Offsets count from d, not
    // from the visible part, so clipping does not shift the picture.
    const int64_t sy = s.Top + (int64_t{y} - d.Top) * sh / dh;
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    const bool rowInside = sy >= 0 && sy < from.height();
    const auto* src = rowInside ? reinterpret_cast<const QRgb*>(from.constScanLine(static_cast<int>(sy))) : nullptr;
    for (int x = visible.Left; x < visible.Right; ++x) {
      const int64_t sx = s.Left + (int64_t{x} - d.Left) * sw / dw;
      line[x] = rowInside && sx >= 0 && sx < from.width() ? (src[sx] | 0xFF000000u) : 0xFF000000u;
    }
  }
}
