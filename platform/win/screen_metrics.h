#pragma once
// What the program asks of the screen: its logical pixels per inch (font sizes, the map's
// scales) and its size in pixels (window placement).
class ScreenMetrics {
 public:
  virtual ~ScreenMetrics() = default;
  // Never 0: a screen that reports nothing usable counts as 96 pixels per inch.
  virtual int PixelsPerInch() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};

// The primary screen, rounded to whole pixels; without a screen 96 pixels per inch, 1024 x 768.
class QtScreenMetrics : public ScreenMetrics {
 public:
  int PixelsPerInch() const override;
  int Width() const override;
  int Height() const override;
};

class FixedScreenMetrics : public ScreenMetrics {
 public:
  FixedScreenMetrics(int pixelsPerInch = 96, int width = 1024, int height = 768)
      : pixelsPerInch_(pixelsPerInch > 0 ? pixelsPerInch : 96), width_(width), height_(height) {}
  int PixelsPerInch() const override { return pixelsPerInch_; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }

 private:
  int pixelsPerInch_, width_, height_;
};
