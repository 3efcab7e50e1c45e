/*
 * Copies engine pens and fonts field by field into the canvas's value types, keeping only the low
 * three bytes of a colour.
 */
#include "mapview/pen_conversion.h"

static_assert(static_cast<int>(PenStyle::InsideFrame) == static_cast<int>(CanvasPenStyle::InsideFrame),
              "the engine's and the canvas's pen styles follow each other one for one");

CanvasPen ToCanvasPen(const PenValue& pen) {
  CanvasPen result;
  result.Color = pen.Color & 0x00FFFFFFu;
  result.Width = pen.Width;
  // The cast goes by number, which needs both enums in the same order; a style numbered above
  // InsideFrame becomes Solid.
  result.Style = pen.Style <= PenStyle::InsideFrame ? static_cast<CanvasPenStyle>(pen.Style) : CanvasPenStyle::Solid;
  result.Mode = CanvasPenMode::Copy;
  return result;
}

CanvasFont ToCanvasFont(const FontValue& font) {
  CanvasFont result;
  result.Name = font.Name;
  result.Size = font.Size;
  result.Bold = font.Style.Bold;
  result.Italic = font.Style.Italic;
  result.Underline = font.Style.Underline;
  result.StrikeOut = font.Style.StrikeOut;
  result.Color = font.Color & 0x00FFFFFFu;
  return result;
}
