#pragma once
// The drawing interface of the old class library's canvas: a persistent pen, brush and font that
// every call uses as they stand, and a current pen position for MoveTo/LineTo.
//
// Geometry follows the old model, so that XOR figures and joined lines hit every pixel once:
// - a line from A to B covers A and leaves out B (the next line starting at B draws it);
//   pens wider than one pixel are round and cover both ends;
// - rectangles and ellipses lie inside (Left, Top) .. (Right - 1, Bottom - 1): the right and
//   bottom edge are outside; corners given in any order are put in order first;
// - text is placed by the top-left corner of its cell, not by its baseline.
// Three back ends: ImageCanvas (a QImage, pixel exact), PrinterCanvas (a printer page through
// QPainter) and RecordingCanvas (keeps the calls for tests).
#include <span>
#include <string_view>

#include "platform/win/canvas_types.h"

class QImage;

class Canvas {
 public:
  virtual ~Canvas() = default;

  CanvasPen Pen;
  CanvasBrush Brush;
  CanvasFont Font;
  CanvasPoint PenPos;

  virtual void MoveTo(int x, int y) { PenPos = {x, y}; }
  // From PenPos to (x, y), which becomes PenPos.
  virtual void LineTo(int x, int y) = 0;
  // Joined lines through the points, drawn as one figure; PenPos is left alone.
  virtual void Polyline(std::span<const CanvasPoint> points) = 0;
  // Outline in the pen, inside in the brush.
  virtual void Rectangle(const CanvasRect& rect) = 0;
  virtual void Ellipse(const CanvasRect& rect) = 0;
  // The brush colour over the rectangle, whatever the pen; nothing with a clear brush.
  virtual void FillRect(const CanvasRect& rect) = 0;
  // Text in the font's colour, on the brush colour when the brush is solid. PenPos moves to the
  // end of the text.
  virtual void TextOut(int x, int y, std::string_view cp1250) = 0;
  virtual int TextWidth(std::string_view cp1250) const = 0;
  virtual int TextHeight(std::string_view cp1250) const = 0;
  // 0x00BBGGRR; NoPixelColor outside the picture or where pixels cannot be read.
  virtual uint32_t GetPixel(int x, int y) const = 0;
  virtual void SetPixel(int x, int y, uint32_t color) = 0;
  // Copies the source's pixels of sourceRect onto destRect, stretched when the sizes differ.
  // A source without pixels copies nothing; pixels outside the source come out black.
  virtual void CopyRect(const CanvasRect& destRect, const Canvas& source, const CanvasRect& sourceRect) = 0;
  // The area that can be drawn on, in the canvas's coordinates.
  virtual CanvasRect ClipRect() const = 0;
  // The pixels behind the canvas, when it has any.
  virtual const QImage* Picture() const { return nullptr; }

  void Rectangle(int left, int top, int right, int bottom) { Rectangle(CanvasRect{left, top, right, bottom}); }
  void Ellipse(int left, int top, int right, int bottom) { Ellipse(CanvasRect{left, top, right, bottom}); }
};

// A canvas on a page, which can map a logical area onto the page: the printed map puts its
// 1200 x 800 pixels onto the whole page this way.
class PageCanvas : public Canvas {
 public:
  // From now on the window (0, 0, windowWidth, windowHeight) of logical coordinates is shown on
  // (0, 0, viewportWidth, viewportHeight) of the page's pixels, scaled the same in both
  // directions (the smaller of the two ratios) from the top-left corner. Pen widths and font
  // heights are logical too.
  virtual void SetIsotropicMapping(int windowWidth, int windowHeight, int viewportWidth, int viewportHeight) = 0;
  // Back to page pixels.
  virtual void ResetMapping() = 0;
};
