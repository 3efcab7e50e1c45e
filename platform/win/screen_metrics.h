#pragma once
// What the program asks of the screen: its logical pixels per inch (font sizes, the map's
// scales), its size in pixels and the part of it that windows may take (window placement).
#include <QRect>

class ScreenMetrics {
 public:
  virtual ~ScreenMetrics() = default;
  // Never 0: a screen that reports nothing usable counts as 96 pixels per inch.
  virtual int PixelsPerInch() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // The screen less the desktop's panels and docks, in screen pixels; never empty (the whole
  // screen when nothing better is known).
  virtual QRect AvailableArea() const { return {0, 0, Width(), Height()}; }
};

// The primary screen, rounded to whole pixels; without a screen 96 pixels per inch, 1024 x 768.
class QtScreenMetrics : public ScreenMetrics {
 public:
  int PixelsPerInch() const override;
  int Width() const override;
  int Height() const override;
  QRect AvailableArea() const override;
};

class FixedScreenMetrics : public ScreenMetrics {
 public:
  FixedScreenMetrics(int pixelsPerInch = 96, int width = 1024, int height = 768, QRect available = {})
      : pixelsPerInch_(pixelsPerInch > 0 ? pixelsPerInch : 96), width_(width), height_(height), available_(available) {}
  int PixelsPerInch() const override { return pixelsPerInch_; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  QRect AvailableArea() const override { return available_.isEmpty() ? ScreenMetrics::AvailableArea() : available_; }

 private:
  int pixelsPerInch_, width_, height_;
  QRect available_;
};
