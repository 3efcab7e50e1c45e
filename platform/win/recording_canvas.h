#pragma once
// A canvas that keeps every drawing call with the pen, brush and font it was made with, for
// tests of the drawing code. It can stand alone (text measured by a fixed rule, no pixels) or
// pass every call on to another canvas and answer measures and pixels from it. Replay draws
// kept calls onto any canvas.
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

#include "platform/win/canvas.h"

enum class CanvasCallKind : uint8_t {
  MoveTo,
  LineTo,
  Polyline,
  Rectangle,
  Ellipse,
  FillRect,
  TextOut,
  SetPixel,
  CopyRect,
  SetIsotropicMapping,
  ResetMapping,
};

struct CanvasCall {
  CanvasCallKind Kind = CanvasCallKind::MoveTo;
  // MoveTo, LineTo, SetPixel, TextOut: the point; Polyline: all points; SetIsotropicMapping:
  // the window's and the viewport's width and height as two points.
  std::vector<CanvasPoint> Points;
  CanvasRect Rect;                 // Rectangle, Ellipse, FillRect; CopyRect: the destination
  CanvasRect SourceRect;           // CopyRect
  const Canvas* Source = nullptr;  // CopyRect; not owned, must outlive a replay
  std::string Text;                // TextOut, code page 1250
  uint32_t Color = 0;              // SetPixel
  CanvasPen Pen;
  CanvasBrush Brush;
  CanvasFont Font;

  bool operator==(const CanvasCall&) const = default;
};

// One line such as "LineTo 10,20 pen 0000FF/1/Solid/Copy", for failure messages.
std::string Describe(const CanvasCall& call);
std::ostream& operator<<(std::ostream& out, const CanvasCall& call);

// Sets the target's pen, brush and font as each call had them and makes the call. Mapping calls
// reach only a PageCanvas.
void Replay(std::span<const CanvasCall> calls, Canvas& target);

class RecordingCanvas : public PageCanvas {
 public:
  // Alone, with a clip rectangle of this size.
  explicit RecordingCanvas(int width = 1200, int height = 800) : width_(width), height_(height) {}
  // Passing everything on to target, which must outlive this canvas.
  explicit RecordingCanvas(Canvas& target) : target_(&target) {}

  std::vector<CanvasCall> Calls;
  // Text measures when alone: every character CharWidth pixels wide, every text CharHeight high.
  int CharWidth = 7;
  int CharHeight = 16;

  // The calls of one kind, in order.
  std::vector<CanvasCall> CallsOf(CanvasCallKind kind) const;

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
  CanvasRect ClipRect() const override;
  const QImage* Picture() const override { return target_ ? target_->Picture() : nullptr; }
  void SetIsotropicMapping(int windowWidth, int windowHeight, int viewportWidth, int viewportHeight) override;
  void ResetMapping() override;
  using Canvas::Ellipse;
  using Canvas::Rectangle;

 private:
  CanvasCall& Record(CanvasCallKind kind);
  // The target with this canvas's pen, brush, font and pen position, or null when alone.
  Canvas* Synced();

  Canvas* target_ = nullptr;
  int width_ = 0, height_ = 0;
};
