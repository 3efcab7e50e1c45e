#pragma once
// The graphics screen: 640 x 480 colour numbers 0..15, row by row from the top-left corner.
// Number 0 is the background (palette.h). The drawing operations of graphics.h clip to their
// viewport; here a pixel outside the screen reads as 0 and is never written.
#include <cstdint>
#include <span>
#include <vector>

inline constexpr int ScreenWidth = 640, ScreenHeight = 480;
// The largest x and y: what the DOS program calls the screen width and height.
inline constexpr int MaxX = ScreenWidth - 1, MaxY = ScreenHeight - 1;

class Framebuffer {
 public:
  Framebuffer() : pixels_(ScreenWidth * ScreenHeight, 0) {}

  static constexpr bool Contains(int64_t x, int64_t y) { return x >= 0 && x <= MaxX && y >= 0 && y <= MaxY; }
  uint8_t At(int64_t x, int64_t y) const { return Contains(x, y) ? pixels_[Index(x, y)] : 0; }
  void Set(int64_t x, int64_t y, uint8_t colour) {
    if (Contains(x, y)) pixels_[Index(x, y)] = colour & 15;
  }
  void Fill(uint8_t colour) { pixels_.assign(pixels_.size(), colour & 15); }
  std::span<const uint8_t> Pixels() const { return pixels_; }
  bool operator==(const Framebuffer&) const = default;

 private:
  static size_t Index(int64_t x, int64_t y) { return static_cast<size_t>(y) * ScreenWidth + static_cast<size_t>(x); }
  std::vector<uint8_t> pixels_;
};
