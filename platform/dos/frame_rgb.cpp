/*
 * Turns a frame of colour numbers into ARGB pixels in two passes: a palette lookup for the whole
 * screen, then the arrow on top when the cursor is shown. The order matters, as the first pass
 * overwrites every screen pixel.
 */
#include "platform/dos/frame_rgb.h"

#include <cassert>

#include "platform/dos/palette.h"

namespace {

// The arrow: 'X' rim (black), 'o' body (white), '.' the screen shows through.
constexpr const char* CursorShape[] = {
    "X...........", "XX..........", "XoX.........", "XooX........", "XoooX.......", "XooooX......",
    "XoooooX.....", "XooooooX....", "XoooooooX...", "XooooooooX..", "XoooooXXXXX.", "XooXooX.....",
    "XoX.XooX....", "XX..XooX....", "X....XooX...", ".....XooX...", "......XX....",
};

uint32_t Argb(Rgb c) { return 0xFF000000u | uint32_t{c.R} << 16 | uint32_t{c.G} << 8 | c.B; }

}  // namespace

void RenderFrameRgb(const Frame& frame, std::span<uint32_t> pixels) {
  assert(pixels.size() >= static_cast<size_t>(ScreenWidth) * ScreenHeight);
  // Where NDEBUG removes the assert, a span that is too small is left untouched.
  if (pixels.size() < static_cast<size_t>(ScreenWidth) * ScreenHeight) return;
  const auto palette = ShownPalette(frame.BackgroundColour);
  const auto source = frame.Pixels.Pixels();
  for (size_t i = 0; i < source.size(); ++i) pixels[i] = Argb(palette[source[i] & 15]);
  if (!frame.CursorShown) return;
  int row = 0;
  for (const char* line : CursorShape) {
    for (int column = 0; line[column]; ++column) {
      const int x = frame.CursorX + column, y = frame.CursorY + row;
      // Clipping is per pixel: with the cursor at x = 635, only columns 0 to 4 of the arrow can
      // show.
      if (line[column] == '.' || !Framebuffer::Contains(x, y)) continue;
      pixels[static_cast<size_t>(y) * ScreenWidth + x] = line[column] == 'X' ? 0xFF000000u : 0xFFFFFFFFu;
    }
    ++row;
  }
}
