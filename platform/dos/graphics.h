#pragma once
// The graphics kernel: one screen for the run and the drawing state that its operations read and
// set, as the DOS program's graphics kernel had them. Coordinates are 32-bit and relative to the
// viewport's top-left corner; every operation clips to the viewport (when clipping is on) and
// always to the screen, so nothing can wrap or reach outside it. Corners of rectangles and bars
// and both ends of lines are drawn. Colours are numbers 0..15 (higher bits are ignored).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/dos/framebuffer.h"

enum class LineStyle : uint8_t { Solid, Dotted, Center, Dashed, UserBit };
enum class LineThickness : uint8_t { Normal = 1, Thick = 3 };
enum class FillStyle : uint8_t { Empty, Solid };   // Empty fills with the background (number 0)
enum class TextFont : uint8_t { Default, Small };  // the 8 x 8 bitmap font, the small stroked font
enum class HorizontalJustify : uint8_t { Left, Centre, Right };
enum class VerticalJustify : uint8_t { Bottom, Centre, Top };
enum class PutOperation : uint8_t { Copy, Xor, Or, And, Not };

struct ViewPortSettings {
  int32_t X1, Y1, X2, Y2;  // absolute screen corners, included
  bool Clip;
  bool operator==(const ViewPortSettings&) const = default;
};
struct LineSettings {
  LineStyle Style;
  uint16_t Pattern;  // the pattern in use: bit 15 first, one bit per pixel step
  LineThickness Thickness;
  bool operator==(const LineSettings&) const = default;
};
struct FillSettings {
  FillStyle Style;
  uint8_t Colour;
  bool operator==(const FillSettings&) const = default;
};
struct TextSettings {
  TextFont Font;
  int CharSize;  // 1..10
  HorizontalJustify Horizontal;
  VerticalJustify Vertical;
  bool operator==(const TextSettings&) const = default;
};

// A cleared screen (every pixel 0) and the start-up state: the whole screen as viewport with
// clipping, colour 15, background 0, solid white fill, solid normal lines, the default font at
// size 1 left- and top-aligned, the current position at (0, 0). The character generator's upper
// half (bitmap_font.h) is not part of this state and stays as it is.
void InitGraph();
const Framebuffer& Screen();
inline constexpr int GetMaxX() { return MaxX; }
inline constexpr int GetMaxY() { return MaxY; }

// A viewport must lie on the screen with x1 <= x2 and y1 <= y2; otherwise nothing changes and the
// result is false. Moves the current position to the viewport's (0, 0).
bool SetViewPort(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool clip);
ViewPortSettings GetViewSettings();
// Fill the viewport (whether clipping is on or not) or the screen with number 0; current
// position to (0, 0).
void ClearViewPort();
void ClearDevice();

void SetColor(int colour);
uint8_t GetColor();
// The colour that number 0 shows.
void SetBkColor(int colour);
uint8_t GetBkColor();
void SetFillStyle(FillStyle style, int colour);
FillSettings GetFillSettings();
// The pattern counts only for LineStyle::UserBit; the other styles have their own.
void SetLineStyle(LineStyle style, uint16_t pattern, LineThickness thickness);
LineSettings GetLineSettings();

void MoveTo(int32_t x, int32_t y);
// A line from the current position, which then moves to (x, y).
void LineTo(int32_t x, int32_t y);
int32_t GetX();
int32_t GetY();
// Lines in the colour and line style; Line leaves the current position where it is.
void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// Filled in the fill style and colour, without outline.
void Bar(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// A bar with its outline in the colour and line style; a depth above 0 adds the right side and,
// when top is set, the top face of a box receding up and to the right by depth pixels.
void Bar3D(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t depth, bool top);
// Filled in the fill style and colour, outlined in the colour with a one-pixel line (raster.h).
void FillEllipse(int32_t x, int32_t y, int32_t xRadius, int32_t yRadius);

void PutPixel(int32_t x, int32_t y, int colour);
// Number 0 for a pixel outside the screen.
uint8_t GetPixel(int32_t x, int32_t y);

// Saved images: a 4-byte header (width and height, 16 bits each, little-endian) and one byte per
// pixel, row by row. ImageSize is 0 for a rectangle wider or higher than the screen.
size_t ImageSize(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// Saves the rectangle between the corners (pixels outside the screen as 0) into image, which
// must hold ImageSize bytes; a smaller buffer, or a rectangle larger than the screen, is left
// untouched and the result is false.
bool GetImage(int32_t x1, int32_t y1, int32_t x2, int32_t y2, std::span<uint8_t> image);
// Puts a saved image with its top-left corner at (x, y), clipped; a malformed image puts nothing
// and the result is false.
bool PutImage(int32_t x, int32_t y, std::span<const uint8_t> image, PutOperation operation);

// Text is drawn transparently in the colour: only the pixels of the glyphs change.
void SetTextStyle(TextFont font, int charSize);
void SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical);
TextSettings GetTextSettings();
void RestoreTextSettings(const TextSettings& settings);
// Text in the DataCharset (bitmap_font.h, stroked_font.h give the shapes), its box placed by the
// justification: left starts at x, centre starts at x - width div 2, right ends at x; top starts
// at y, centre at y - height div 2, bottom ends at y. The box of the small font runs from the
// capitals' top to the baseline; descenders reach below it.
void OutTextXY(int32_t x, int32_t y, std::string_view text);
// At the current position, which moves on by the text's width when the text is left-aligned.
void OutText(std::string_view text);
// In pixels, for the font and size in use: 8 x size per character and 8 x size high in the
// default font; in the small font the glyphs' advances and the capitals' height, scaled.
int32_t TextWidth(std::string_view text);
int32_t TextHeight(std::string_view text);
