/*
 * Draws the dragged band or ruler, reports the pixel area it covers and picks the band's colour
 * from its size. Draw and Bounds both work from Anchor and Current, which may lie in any order.
 */
#include "mapview/drag_overlay.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr uint32_t Yellow = 0x00FFFF, Red = 0x0000FF, Teal = 0x808000;

}  // namespace

void DragFigure::Draw(Canvas& canvas) const {
  if (Kind == DragKind::None) return;
  canvas.Pen = {Color, 1, CanvasPenStyle::Dot, CanvasPenMode::NotXor};
  // A clear brush leaves the band's inside alone and keeps the dots' gaps unpainted, so the
  // second drawing restores every pixel.
  canvas.Brush.Style = CanvasBrushStyle::Clear;
  if (Kind == DragKind::Band) {
    canvas.Rectangle(Anchor.X, Anchor.Y, Current.X, Current.Y);
    canvas.MoveTo(Anchor.X, Anchor.Y);
    canvas.LineTo(Current.X, Current.Y);
    canvas.MoveTo(Anchor.X, Current.Y);
    canvas.LineTo(Current.X, Anchor.Y);
  } else {
    canvas.MoveTo(Anchor.X, Anchor.Y);
    canvas.LineTo(Current.X, Current.Y);
  }
}

CanvasRect DragFigure::Bounds() const {
  if (Kind == DragKind::None) return {};
  // Adding 1 puts the far edges outside: corners (30, 10) and (12, 40) give {12, 10, 31, 41}.
  return {std::min(Anchor.X, Current.X), std::min(Anchor.Y, Current.Y), std::max(Anchor.X, Current.X) + 1,
          std::max(Anchor.Y, Current.Y) + 1};
}

uint32_t BandColor(CanvasPoint anchor, int x, int y) {
  const int w = std::abs(anchor.X - x), h = std::abs(anchor.Y - y);
  // The shorter side decides: 200 by 15 is yellow, 200 by 49 red.
  if (w < 20 || h < 20) return Yellow;
  if (w < 50 || h < 50) return Red;
  return Teal;
}
