// Text of graphics.h in the default bitmap font and the small stroked font.
#include <algorithm>
#include <limits>

#include "platform/dos/bitmap_font.h"
#include "platform/dos/graphics_kernel.h"
#include "platform/dos/stroked_font.h"

namespace {

// Widths and positions are computed in 64 bits; a result too large for the 32-bit interface stops
// at its limit instead of wrapping to the other sign.
int32_t Saturate(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Units of the stroked font to pixels at a character size, halves rounded up.
int64_t Scale(int64_t units, int size) {
  // Adding half a unit before dividing does the rounding: 9 units at size 2 are 1.5 pixels, (36 +
  // 12) / 24 = 2.
  const int64_t n = 2 * units * size + SmallFontUnitsPerSize, d = 2 * SmallFontUnitsPerSize;
  // C++ division cuts towards zero, so negative values, as below the baseline, need their own form
  // to round down: -7 units at size 1 give n = -2 and the result -1.
  return n >= 0 ? n / d : -((-n + d - 1) / d);
}

int64_t WidthOf(const TextSettings& t, std::string_view text) {
  if (t.Font == TextFont::Default) return int64_t{8} * t.CharSize * static_cast<int64_t>(text.size());
  int64_t units = 0;
  for (char c : text) units += SmallFontGlyph(static_cast<uint8_t>(c)).Width;
  // Scaled once after summing, so rounding does not build up: ten glyphs of 18 units at size 1 are
  // 15 pixels, not ten times 2.
  return Scale(units, t.CharSize);
}

int64_t HeightOf(const TextSettings& t) {
  return t.Font == TextFont::Default ? 8 * t.CharSize : Scale(SmallFontCapHeight, t.CharSize);
}

void DrawBitmapText(GraphicsKernel& k, const ClipRect& clip, int64_t left, int64_t top, std::string_view text) {
  const int size = k.Text.CharSize;
  const int64_t cell = 8 * size;
  for (size_t i = 0; i < text.size(); ++i) {
    const int64_t x = left + static_cast<int64_t>(i) * cell;
    // Cells run left to right, so once one starts beyond the clip the rest do too.
    if (x > clip.X2) break;
    if (x + cell - 1 < clip.X1) continue;
    const Glyph8x8& glyph = DefaultFontGlyph(static_cast<uint8_t>(text[i]));
    // The high bit is the leftmost column; each set bit becomes a block of size by size pixels.
    for (int row = 0; row < 8; ++row)
      for (int column = 0; column < 8; ++column)
        if (glyph[row] & (0x80 >> column))
          RasterBar(k.Screen, clip, x + column * size, top + row * size, x + column * size + size - 1,
                    top + row * size + size - 1, k.Colour);
  }
}

void DrawStrokedText(GraphicsKernel& k, const ClipRect& clip, int64_t left, int64_t top, std::string_view text) {
  const int size = k.Text.CharSize;
  const int64_t baseline = top + Scale(SmallFontCapHeight, size);
  // Kept in units for the same reason as in WidthOf, so that the drawn text matches its measured
  // width.
  int64_t pen = 0;  // units from the left edge
  for (char c : text) {
    const StrokedGlyph& glyph = SmallFontGlyph(static_cast<uint8_t>(c));
    // Font y grows upwards and screen y downwards, hence the subtraction; a capital's top lands
    // exactly on top.
    for (const StrokeSegment& s : glyph.Segments)
      RasterLine(k.Screen, clip, left + Scale(pen + s.X1, size), baseline - Scale(s.Y1, size),
                 left + Scale(pen + s.X2, size), baseline - Scale(s.Y2, size), k.Colour, 0xFFFF, false);
    pen += glyph.Width;
  }
}

}  // namespace

void SetTextStyle(TextFont font, int charSize) {
  Kernel().Text.Font = font;
  Kernel().Text.CharSize = std::clamp(charSize, 1, 10);
}

void SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical) {
  Kernel().Text.Horizontal = horizontal;
  Kernel().Text.Vertical = vertical;
}

TextSettings GetTextSettings() { return Kernel().Text; }

// Goes through the setters, so a saved size is clamped to 1..10 again.
void RestoreTextSettings(const TextSettings& settings) {
  SetTextStyle(settings.Font, settings.CharSize);
  SetTextJustify(settings.Horizontal, settings.Vertical);
}

int32_t TextWidth(std::string_view text) { return Saturate(WidthOf(Kernel().Text, text)); }
int32_t TextHeight(std::string_view) { return Saturate(HeightOf(Kernel().Text)); }

void OutTextXY(int32_t x, int32_t y, std::string_view text) {
  GraphicsKernel& k = Kernel();
  const int64_t width = WidthOf(k.Text, text), height = HeightOf(k.Text);
  int64_t left = x, top = y;
  switch (k.Text.Horizontal) {
    case HorizontalJustify::Left: break;
    case HorizontalJustify::Centre: left -= width / 2; break;
    // The last column falls on x itself: 16 pixels ending at 100 start at 85.
    case HorizontalJustify::Right: left -= width - 1; break;
  }
  switch (k.Text.Vertical) {
    case VerticalJustify::Top: break;
    case VerticalJustify::Centre: top -= height / 2; break;
    case VerticalJustify::Bottom: top -= height - 1; break;
  }
  const ClipRect clip = OnScreen(k.Clip());
  if (clip.Empty()) return;
  if (k.Text.Font == TextFont::Default)
    DrawBitmapText(k, clip, k.AbsoluteX(left), k.AbsoluteY(top), text);
  else
    DrawStrokedText(k, clip, k.AbsoluteX(left), k.AbsoluteY(top), text);
}

void OutText(std::string_view text) {
  GraphicsKernel& k = Kernel();
  OutTextXY(k.CurrentX, k.CurrentY, text);
  // Only left-justified text moves the current position, and CurrentY never changes.
  if (k.Text.Horizontal == HorizontalJustify::Left) k.CurrentX = Saturate(int64_t{k.CurrentX} + WidthOf(k.Text, text));
}
