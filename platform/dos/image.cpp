// Saved images of screen rectangles (layout in graphics.h).
#include <algorithm>
#include <optional>

#include "platform/dos/graphics_kernel.h"

namespace {

// Width and height, two bytes each with the low byte first; the pixels follow at one byte each,
// row by row.
constexpr size_t HeaderSize = 4;

struct Extent {
  int64_t X, Y, Width, Height;  // viewport-relative top-left corner
};

// Takes the corners in either order and counts both ends: x from 10 to 3 gives X 3 and Width 8.
// The subtraction is done in 64 bits because two int32_t values can lie further apart than 32 bits
// hold. A rectangle larger than the screen gives nothing, wherever it lies.
std::optional<Extent> ImageExtent(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const Extent e{std::min(x1, x2), std::min(y1, y2), int64_t{std::max(x1, x2)} - std::min(x1, x2) + 1,
                 int64_t{std::max(y1, y2)} - std::min(y1, y2) + 1};
  if (e.Width > ScreenWidth || e.Height > ScreenHeight) return std::nullopt;
  return e;
}

uint8_t Combine(uint8_t screen, uint8_t image, PutOperation operation) {
  switch (operation) {
    case PutOperation::Copy: return image;
    case PutOperation::Xor: return screen ^ image;
    case PutOperation::Or: return screen | image;
    case PutOperation::And: return screen & image;
    // The mask keeps the inverted value a colour number: 5 becomes 10.
    case PutOperation::Not: return ~image & 15;
  }
  return image;
}

}  // namespace

size_t ImageSize(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const auto e = ImageExtent(x1, y1, x2, y2);
  // A 10 by 10 rectangle needs 104 bytes; 0 means the rectangle is too large to save.
  return e ? HeaderSize + static_cast<size_t>(e->Width * e->Height) : 0;
}

bool GetImage(int32_t x1, int32_t y1, int32_t x2, int32_t y2, std::span<uint8_t> image) {
  const auto e = ImageExtent(x1, y1, x2, y2);
  // Refused before the first byte is written, so a failed call leaves the buffer as it was.
  if (!e || image.size() < ImageSize(x1, y1, x2, y2)) return false;
  const GraphicsKernel& k = Kernel();
  image[0] = static_cast<uint8_t>(e->Width);
  image[1] = static_cast<uint8_t>(e->Width >> 8);
  image[2] = static_cast<uint8_t>(e->Height);
  image[3] = static_cast<uint8_t>(e->Height >> 8);
  size_t at = HeaderSize;
  for (int64_t y = 0; y < e->Height; ++y)
    for (int64_t x = 0; x < e->Width; ++x) image[at++] = k.Screen.At(k.AbsoluteX(e->X + x), k.AbsoluteY(e->Y + y));
  return true;
}

bool PutImage(int32_t x, int32_t y, std::span<const uint8_t> image, PutOperation operation) {
  if (image.size() < HeaderSize) return false;
  const int64_t width = image[0] | image[1] << 8, height = image[2] | image[3] << 8;
  // All checks come before any drawing, so a refused image leaves the screen unchanged. The size
  // test keeps every index computed below inside the image.
  if (width == 0 || height == 0 || width > ScreenWidth || height > ScreenHeight ||
      image.size() < HeaderSize + static_cast<size_t>(width * height))
    return false;
  GraphicsKernel& k = Kernel();
  // Cut to the screen as well, so no pixel outside it is read or written.
  const ClipRect clip = OnScreen(k.Clip());
  for (int64_t row = 0; row < height; ++row) {
    const int64_t ay = k.AbsoluteY(int64_t{y} + row);
    if (ay < clip.Y1 || ay > clip.Y2) continue;
    for (int64_t column = 0; column < width; ++column) {
      const int64_t ax = k.AbsoluteX(int64_t{x} + column);
      if (ax < clip.X1 || ax > clip.X2) continue;
      // The index comes from row and column, so skipped pixels do not shift the rest of the image.
      const uint8_t pixel = image[HeaderSize + static_cast<size_t>(row * width + column)] & 15;
      k.Screen.Set(ax, ay, Combine(k.Screen.At(ax, ay), pixel, operation));
    }
  }
  return true;
}
