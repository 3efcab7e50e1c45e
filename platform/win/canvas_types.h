#pragma once
// The values a canvas keeps between drawing calls: pen, brush and font, in the old drawing
// model's terms. Colours are 0x00BBGGRR (red in the lowest byte); the top byte is ignored.
#include <cstdint>
#include <string>

// The enumerators follow the engine's PenStyle one for one, in the same order.
enum class CanvasPenStyle : uint8_t { Solid, Dash, Dot, DashDot, DashDotDot, Clear, InsideFrame };

// How pen pixels combine with the picture: Copy puts the pen colour, Xor and NotXor combine it
// bit by bit (NotXor: the complement of pen xor picture), Merge ors it into the picture.
// Lines, rectangles and ellipses (their filling too) follow the mode; filled rectangles, text and
// pixel copies always copy.
enum class CanvasPenMode : uint8_t { Copy, Xor, NotXor, Merge };

// The widest pen a canvas draws: a wider one (say from a damaged setting) is drawn this wide,
// so that a figure costs a bounded number of pixels per step and no width arithmetic overflows.
inline constexpr int MaxDrawnPenWidth = 64;

struct CanvasPen {
  uint32_t Color = 0;  // 0x00BBGGRR
  int Width = 1;       // pixels; 0 and 1 both draw one pixel wide, styles apply only at this width
  CanvasPenStyle Style = CanvasPenStyle::Solid;
  CanvasPenMode Mode = CanvasPenMode::Copy;

  bool operator==(const CanvasPen&) const = default;
};

// The width a canvas draws a pen's Width with: 1 .. MaxDrawnPenWidth.
inline int DrawnPenWidth(const CanvasPen& pen) {
  return pen.Width < 1 ? 1 : pen.Width > MaxDrawnPenWidth ? MaxDrawnPenWidth : pen.Width;
}

// Solid fills shapes and puts text and the gaps of styled lines on the brush colour; Clear
// leaves what lies beneath.
enum class CanvasBrushStyle : uint8_t { Solid, Clear };

struct CanvasBrush {
  uint32_t Color = 0x00FFFFFF;  // 0x00BBGGRR
  CanvasBrushStyle Style = CanvasBrushStyle::Solid;

  bool operator==(const CanvasBrush&) const = default;
};

struct CanvasFont {
  std::string Name = "System";  // face name, code page 1250; old faces map to installed ones
  int Size = 10;                // points; 0 gives the default height (see canvas_font.h)
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  uint32_t Color = 0;  // 0x00BBGGRR

  bool operator==(const CanvasFont&) const = default;
};

struct CanvasPoint {
  int X = 0, Y = 0;

  bool operator==(const CanvasPoint&) const = default;
};

// Left and Top are inside, Right and Bottom just outside: (0, 0, 2, 1) covers two pixels.
struct CanvasRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;

  bool operator==(const CanvasRect&) const = default;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
};

// What reading a pixel gives where there is none (outside the picture, or on a printer).
inline constexpr uint32_t NoPixelColor = 0xFFFFFFFF;
