#pragma once
// A canvas on a picture of its own (a QImage of 32-bit pixels), drawn pixel by pixel so that
// every figure covers exactly the pixels of the old model (see canvas.h) and the pen modes are
// real operations on the pixels: drawing a figure twice in Xor or NotXor mode restores the
// picture. No antialiasing anywhere, text included. A new picture is white.
//
// One-pixel pens combine each pixel of each line once per line (where two lines of one figure
// cross, the crossing is combined twice, as on the old platform); wider pens and filled shapes
// combine each covered pixel once per figure. Styled one-pixel lines draw their gaps in the brush
// colour when the brush is solid; the style runs on from line to line until the next MoveTo.
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <optional>

#include "platform/win/canvas.h"

class ImageCanvas : public Canvas {
 public:
  // pixelsPerInch turns font points into pixels: the screen's, for pictures shown on it.
  ImageCanvas(int width, int height, int pixelsPerInch = 96);

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  int PixelsPerInch() const { return pixelsPerInch_; }
  const QImage& Image() const { return image_; }

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Polyline(std::span<const CanvasPoint> points) override;
  void Rectangle(const CanvasRect& rect) override;
  void Ellipse(const CanvasRect& rect) override;
  void FillRect(const CanvasRect& rect) override;
  void TextOut(int x, int y, std::string_view cp1250) override;
  int TextWidth(std::string_view cp1250) const override;
  int TextHeight(std::string_view cp1250) const override;
  uint32_t GetPixel(int x, int y) const override;
  void SetPixel(int x, int y, uint32_t color) override;
  void CopyRect(const CanvasRect& destRect, const Canvas& source, const CanvasRect& sourceRect) override;
  CanvasRect ClipRect() const override { return {0, 0, Width(), Height()}; }
  const QImage* Picture() const override { return &image_; }
  using Canvas::Ellipse;
  using Canvas::Rectangle;

 private:
  class Figure;
  void ThinLine(int x0, int y0, int x1, int y1, Figure& figure);
  void WideLine(int x0, int y0, int x1, int y1, Figure& figure);
  int PenWidth() const { return DrawnPenWidth(Pen); }
  bool ThinPen() const { return PenWidth() == 1; }
  // The Qt font of Font and its measures, made again only when Font changes.
  const QFont& QtFont() const;
  const QFontMetrics& Metrics() const;

  QImage image_;
  int pixelsPerInch_;
  long long dashPosition_ = 0;  // where the pen's style pattern stands, reset by MoveTo
  mutable std::optional<CanvasFont> cachedFont_;
  mutable QFont qtFont_;
  mutable std::optional<QFontMetrics> metrics_;
};
