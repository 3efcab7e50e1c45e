/*
 * Logs drawing calls, each with the pen, brush and font in force at that moment, and passes them
 * on to a target canvas when there is one. A drawing method first records, then copies its state
 * to the target through Synced, then forwards the call. Describe turns a logged call into one line
 * of text, and Replay issues a logged sequence again on another canvas. Text sizes come from the
 * target, or from fixed character sizes without one.
 */
#include "platform/win/recording_canvas.h"

#include <cstdio>
#include <iterator>
#include <ostream>

namespace {

const char* KindName(CanvasCallKind kind) {
  switch (kind) {
    case CanvasCallKind::MoveTo: return "MoveTo";
    case CanvasCallKind::LineTo: return "LineTo";
    case CanvasCallKind::Polyline: return "Polyline";
    case CanvasCallKind::Rectangle: return "Rectangle";
    case CanvasCallKind::Ellipse: return "Ellipse";
    case CanvasCallKind::FillRect: return "FillRect";
    case CanvasCallKind::TextOut: return "TextOut";
    case CanvasCallKind::SetPixel: return "SetPixel";
    case CanvasCallKind::CopyRect: return "CopyRect";
    case CanvasCallKind::SetIsotropicMapping: return "SetIsotropicMapping";
    case CanvasCallKind::ResetMapping: return "ResetMapping";
  }
  // Reached only by a value outside the listed kinds.
  return "?";
}

const char* StyleName(CanvasPenStyle style) {
  // Indexed by the enumerator's numeric value, so the names must stay in the enum's order; a value
  // past the end gives "?". ModeName works the same way.
  static const char* const names[] = {"Solid", "Dash", "Dot", "DashDot", "DashDotDot", "Clear", "InsideFrame"};
  const auto i = static_cast<size_t>(style);
  return i < std::size(names) ? names[i] : "?";
}

const char* ModeName(CanvasPenMode mode) {
  static const char* const names[] = {"Copy", "Xor", "NotXor", "Merge"};
  const auto i = static_cast<size_t>(mode);
  return i < std::size(names) ? names[i] : "?";
}

std::string Hex6(uint32_t color) {
  char text[16];
  // The mask drops the top byte, so the text is always six digits: 0x1A2B3C4D gives 2B3C4D.
  std::snprintf(text, sizeof text, "%06X", color & 0xFFFFFFu);
  return text;
}

std::string RectText(const CanvasRect& r) {
  return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
         std::to_string(r.Bottom);
}

}  // namespace

// The text holds the kind, the points and then just the state which that kind of call uses, so two
// calls that differ only in an unused setting read the same. A pixel at 3,4 in colour 0xFF gives
// "SetPixel 3,4 0000FF".
std::string Describe(const CanvasCall& call) {
  std::string text = KindName(call.Kind);
  for (const CanvasPoint& p : call.Points) text += " " + std::to_string(p.X) + "," + std::to_string(p.Y);
  const std::string pen = " pen " + Hex6(call.Pen.Color) + "/" + std::to_string(call.Pen.Width) + "/" +
                          StyleName(call.Pen.Style) + "/" + ModeName(call.Pen.Mode);
  const std::string brush = std::string(" brush ") + Hex6(call.Brush.Color) +
                            (call.Brush.Style == CanvasBrushStyle::Solid ? "/Solid" : "/Clear");
  switch (call.Kind) {
    case CanvasCallKind::LineTo:
    // The brush is listed for lines too, since it can colour the gaps of a styled pen.
    case CanvasCallKind::Polyline: text += pen + brush; break;
    case CanvasCallKind::Rectangle:
    case CanvasCallKind::Ellipse: text += " " + RectText(call.Rect) + pen + brush; break;
    case CanvasCallKind::FillRect: text += " " + RectText(call.Rect) + brush; break;
    case CanvasCallKind::TextOut:
      text += " \"" + call.Text + "\" font " + call.Font.Name + "/" + std::to_string(call.Font.Size) + "/" +
              Hex6(call.Font.Color) + brush;
      break;
    case CanvasCallKind::SetPixel: text += " " + Hex6(call.Color); break;
    case CanvasCallKind::CopyRect: text += " " + RectText(call.Rect) + " from " + RectText(call.SourceRect); break;
    // MoveTo and the mapping calls are complete with their points: "SetIsotropicMapping 1200,800
    // 2480,3508".
    default: break;
  }
  return text;
}

std::ostream& operator<<(std::ostream& out, const CanvasCall& call) { return out << Describe(call); }

// Each call brings its own pen, brush and font, and the target keeps those of the last one. The
// pen position is not logged: a sequence that opens with LineTo starts from wherever the target's
// pen stands, and after a TextOut the position follows from the target's own text width.
void Replay(std::span<const CanvasCall> calls, Canvas& target) {
  for (const CanvasCall& call : calls) {
    target.Pen = call.Pen;
    target.Brush = call.Brush;
    target.Font = call.Font;
    const CanvasPoint at = call.Points.empty() ? CanvasPoint{} : call.Points[0];
    switch (call.Kind) {
      case CanvasCallKind::MoveTo: target.MoveTo(at.X, at.Y); break;
      case CanvasCallKind::LineTo: target.LineTo(at.X, at.Y); break;
      case CanvasCallKind::Polyline: target.Polyline(call.Points); break;
      case CanvasCallKind::Rectangle: target.Rectangle(call.Rect); break;
      case CanvasCallKind::Ellipse: target.Ellipse(call.Rect); break;
      case CanvasCallKind::FillRect: target.FillRect(call.Rect); break;
      case CanvasCallKind::TextOut: target.TextOut(at.X, at.Y, call.Text); break;
      case CanvasCallKind::SetPixel: target.SetPixel(at.X, at.Y, call.Color); break;
      case CanvasCallKind::CopyRect:
        // The source is read now, so it must still exist, and what is copied is its present
        // content, not that of the time of recording.
        if (call.Source != nullptr) target.CopyRect(call.Rect, *call.Source, call.SourceRect);
        break;
      case CanvasCallKind::SetIsotropicMapping:
        // A target that is not a page has no mapping: the call is skipped and later coordinates
        // are drawn unscaled. The size check protects the reads of both points.
        if (auto* page = dynamic_cast<PageCanvas*>(&target); page != nullptr && call.Points.size() == 2)
          page->SetIsotropicMapping(call.Points[0].X, call.Points[0].Y, call.Points[1].X, call.Points[1].Y);
        break;
      case CanvasCallKind::ResetMapping:
        if (auto* page = dynamic_cast<PageCanvas*>(&target)) page->ResetMapping();
        break;
    }
  }
}

std::vector<CanvasCall> RecordingCanvas::CallsOf(CanvasCallKind kind) const {
  std::vector<CanvasCall> found;
  for (const CanvasCall& call : Calls)
    if (call.Kind == kind) found.push_back(call);
  return found;
}

// The returned reference holds only until the next Record, which may move the whole list as it
// grows. Callers fill in the remaining fields straight away.
CanvasCall& RecordingCanvas::Record(CanvasCallKind kind) {
  CanvasCall& call = Calls.emplace_back();
  call.Kind = kind;
  call.Pen = Pen;
  call.Brush = Brush;
  call.Font = Font;
  return call;
}

// Pen, brush, font and position are public fields that can change without a call, so they are
// copied before each forwarded one. This overwrites whatever was set on the target directly.
Canvas* RecordingCanvas::Synced() {
  if (target_ == nullptr) return nullptr;
  target_->Pen = Pen;
  target_->Brush = Brush;
  target_->Font = Font;
  target_->PenPos = PenPos;
  return target_;
}

void RecordingCanvas::MoveTo(int x, int y) {
  Record(CanvasCallKind::MoveTo).Points = {{x, y}};
  if (Canvas* t = Synced()) t->MoveTo(x, y);
  PenPos = {x, y};
}

void RecordingCanvas::LineTo(int x, int y) {
  Record(CanvasCallKind::LineTo).Points = {{x, y}};
  // Must come before PenPos changes: Synced hands the old position to the target as the line's
  // start. Otherwise the line would begin at its own end point.
  if (Canvas* t = Synced()) t->LineTo(x, y);
  PenPos = {x, y};
}

void RecordingCanvas::Polyline(std::span<const CanvasPoint> points) {
  // The points are copied, so the caller's array need not outlive the call. PenPos stays where it
  // was.
  Record(CanvasCallKind::Polyline).Points.assign(points.begin(), points.end());
  if (Canvas* t = Synced()) t->Polyline(points);
}

void RecordingCanvas::Rectangle(const CanvasRect& rect) {
  Record(CanvasCallKind::Rectangle).Rect = rect;
  if (Canvas* t = Synced()) t->Rectangle(rect);
}

void RecordingCanvas::Ellipse(const CanvasRect& rect) {
  Record(CanvasCallKind::Ellipse).Rect = rect;
  if (Canvas* t = Synced()) t->Ellipse(rect);
}

void RecordingCanvas::FillRect(const CanvasRect& rect) {
  Record(CanvasCallKind::FillRect).Rect = rect;
  if (Canvas* t = Synced()) t->FillRect(rect);
}

void RecordingCanvas::TextOut(int x, int y, std::string_view cp1250) {
  CanvasCall& call = Record(CanvasCallKind::TextOut);
  call.Points = {{x, y}};
  call.Text = std::string(cp1250);
  if (Canvas* t = Synced()) {
    t->TextOut(x, y, cp1250);
    // The target knows the real width of the text, so its position is taken back.
    PenPos = t->PenPos;
  } else {
    // Without a target each byte counts as one character, which holds for code page 1250. If
    // CharWidth were 8, five characters at x 10 would end at 50.
    PenPos = {x + TextWidth(cp1250), y};
  }
}

int RecordingCanvas::TextWidth(std::string_view cp1250) const {
  if (target_ != nullptr) {
    // Measuring needs only the font, so the rest of the target's state is left alone. The target
    // is changed even though this method is const.
    target_->Font = Font;
    return target_->TextWidth(cp1250);
  }
  return static_cast<int>(cp1250.size()) * CharWidth;
}

int RecordingCanvas::TextHeight(std::string_view cp1250) const {
  if (target_ != nullptr) {
    target_->Font = Font;
    return target_->TextHeight(cp1250);
  }
  return CharHeight;
}

// Reads are not logged, and without a target there are no pixels to read.
uint32_t RecordingCanvas::GetPixel(int x, int y) const { return target_ ? target_->GetPixel(x, y) : NoPixelColor; }

void RecordingCanvas::SetPixel(int x, int y, uint32_t color) {
  CanvasCall& call = Record(CanvasCallKind::SetPixel);
  call.Points = {{x, y}};
  call.Color = color;
  if (Canvas* t = Synced()) t->SetPixel(x, y, color);
}

void RecordingCanvas::CopyRect(const CanvasRect& destRect, const Canvas& source, const CanvasRect& sourceRect) {
  CanvasCall& call = Record(CanvasCallKind::CopyRect);
  call.Rect = destRect;
  call.SourceRect = sourceRect;
  // Only the address is kept, so the source must live as long as the call may be replayed.
  call.Source = &source;
  if (Canvas* t = Synced()) t->CopyRect(destRect, source, sourceRect);
}

CanvasRect RecordingCanvas::ClipRect() const {
  return target_ ? target_->ClipRect() : CanvasRect{0, 0, width_, height_};
}

void RecordingCanvas::SetIsotropicMapping(int windowWidth, int windowHeight, int viewportWidth, int viewportHeight) {
  // Logged as two points, window size first and viewport size second; Replay relies on that order.
  // The call is logged even if the target cannot map.
  Record(CanvasCallKind::SetIsotropicMapping).Points = {{windowWidth, windowHeight}, {viewportWidth, viewportHeight}};
  // The cast gives null both for no target and for one that is not a page.
  if (auto* page = dynamic_cast<PageCanvas*>(Synced()))
    page->SetIsotropicMapping(windowWidth, windowHeight, viewportWidth, viewportHeight);
}

void RecordingCanvas::ResetMapping() {
  Record(CanvasCallKind::ResetMapping);
  if (auto* page = dynamic_cast<PageCanvas*>(Synced())) page->ResetMapping();
}
