#pragma once
// A canvas on a page through QPainter: a printer's page in the program, any paint device in
// tests. The painter is begun with the canvas (which starts a printer's document) and ended by
// End() or the destructor (which finishes it).
//
// The old model's geometry is kept as far as a page can (right and bottom edges outside, text
// by its top), but not pixel for pixel: shapes are Qt's, without antialiasing. Pen widths are
// logical, so under a mapping a one-pixel pen is as wide as one mapped pixel. Pen modes other
// than Copy work where the device can combine pixels (an image); on paper they copy. Pixels
// cannot be read back (GetPixel gives NoPixelColor).
#include <QPainter>

#include "platform/win/canvas.h"

class QPaintDevice;

class PrinterCanvas : public PageCanvas {
 public:
  // pixelsPerInch turns font points into pixels; 0 takes the device's own resolution.
  explicit PrinterCanvas(QPaintDevice& page, int pixelsPerInch = 0);
  ~PrinterCanvas() override;
  PrinterCanvas(const PrinterCanvas&) = delete;
  PrinterCanvas& operator=(const PrinterCanvas&) = delete;

  bool IsActive() const { return painter_.isActive(); }
  void End();
  // The page in device pixels, whatever the mapping.
  int PageWidth() const;
  int PageHeight() const;

  void LineTo(int x, int y) override;
  void Polyline(std::span<const CanvasPoint> points) override;
  void Rectangle(const CanvasRect& rect) override;
  void Ellipse(const CanvasRect& rect) override;
  void FillRect(const CanvasRect& rect) override;
  void TextOut(int x, int y, std::string_view cp1250) override;
  int TextWidth(std::string_view cp1250) const override;
  int TextHeight(std::string_view cp1250) const override;
  uint32_t GetPixel(int, int) const override { return NoPixelColor; }
  void SetPixel(int x, int y, uint32_t color) override;
  void CopyRect(const CanvasRect& destRect, const Canvas& source, const CanvasRect& sourceRect) override;
  CanvasRect ClipRect() const override;
  void SetIsotropicMapping(int windowWidth, int windowHeight, int viewportWidth, int viewportHeight) override;
  void ResetMapping() override;
  using Canvas::Ellipse;
  using Canvas::Rectangle;

 private:
  // Pen, brush and mode on the painter for a figure; false when the pen draws nothing.
  bool PreparePen();
  void PrepareBrush(bool forFigure);
  CanvasRect Figure(const CanvasRect& rect) const;

  QPaintDevice& page_;
  QPainter painter_;
  int pixelsPerInch_;
  double scale_ = 1.0;
};
