// The recording canvas keeps each call with the state it was made in; a replay gives the same
// picture as drawing directly; passing calls on draws and measures on the real canvas.
#include "platform/win/recording_canvas.h"

#include <gtest/gtest.h>

#include "tests/platform_win/frame_text.h"

namespace {

// Makes nine drawing calls; setting Pen, Brush or Font is not one of them. The tests below depend
// on this count and order: call 2 is the LineTo, call 3 the Rectangle.
void DrawSample(Canvas& canvas) {
  canvas.Brush = {Green, CanvasBrushStyle::Solid};
  canvas.FillRect(canvas.ClipRect());
  canvas.Pen = {Red, 3, CanvasPenStyle::Solid, CanvasPenMode::Copy};
  canvas.MoveTo(2, 2);
  canvas.LineTo(30, 20);
  // NotXor combines the pen with the pixels already there, so the picture comes out right only if
  // the calls are replayed in order.
  canvas.Pen = {Blue, 1, CanvasPenStyle::Dot, CanvasPenMode::NotXor};
  canvas.Rectangle(5, 5, 35, 25);
  const CanvasPoint road[] = {{0, 28}, {15, 10}, {39, 29}};
  canvas.Polyline(road);
  canvas.Pen.Mode = CanvasPenMode::Copy;
  canvas.Ellipse(20, 2, 30, 12);
  canvas.Font = {"Arial", 8, true, false, false, false, Black};
  canvas.Brush.Style = CanvasBrushStyle::Clear;
  // The literal is split because "c" is a hex digit and would be read as part of the \xE9 escape.
  canvas.TextOut(3, 12,
                 "P\xE9"
                 "cs");
  canvas.SetPixel(39, 0, Yellow);
  // The source is the canvas being drawn on, so a recorder stores itself as the source of this
  // call.
  canvas.CopyRect({0, 0, 4, 4}, canvas, {20, 2, 24, 6});
}

TEST(RecordingCanvas, KeepsEachCallWithThePenBrushAndFontItWasMadeWith) {
  RecordingCanvas canvas(40, 30);
  DrawSample(canvas);
  ASSERT_EQ(canvas.Calls.size(), 9u);
  const CanvasCall& line = canvas.Calls[2];
  EXPECT_EQ(line.Kind, CanvasCallKind::LineTo);
  EXPECT_EQ(line.Points, (std::vector<CanvasPoint>{{30, 20}}));
  EXPECT_EQ(line.Pen.Width, 3);
  // Blue prints as FF0000 because colours keep blue in the high byte, as a Windows COLORREF does.
  EXPECT_EQ(Describe(canvas.Calls[3]), "Rectangle 5,5,35,25 pen FF0000/1/Dot/NotXor brush 00FF00/Solid");
  EXPECT_EQ(canvas.CallsOf(CanvasCallKind::TextOut).at(0).Text,
            "P\xE9"
            "cs");
  EXPECT_EQ(canvas.CallsOf(CanvasCallKind::TextOut).at(0).Font.Bold, true);
  // Without a target each character counts as CharWidth wide: the four bytes of the text move the
  // pen from 3 to 3 + 4 * CharWidth.
  EXPECT_EQ(canvas.PenPos, (CanvasPoint{3 + 4 * canvas.CharWidth, 12}));
  EXPECT_EQ(canvas.TextHeight("x"), canvas.CharHeight);
  EXPECT_EQ(canvas.GetPixel(0, 0), NoPixelColor);
}

TEST(RecordingCanvas, AReplayDrawsTheSamePictureAsDrawingDirectly) {
  ImageCanvas direct(40, 30), replayed(40, 30);
  DrawSample(direct);
  RecordingCanvas recorder(40, 30);
  DrawSample(recorder);
  // The recorded copy read from the recorder itself; point it at the picture being drawn.
  for (CanvasCall& call : recorder.Calls)
    if (call.Kind == CanvasCallKind::CopyRect) call.Source = &replayed;
  // Left pointing at the recorder, which has no pixels, the copy would change nothing and the top
  // left corner would differ.
  Replay(recorder.Calls, replayed);
  EXPECT_EQ(replayed.Image(), direct.Image());
}

TEST(RecordingCanvas, PassingCallsOnDrawsAndMeasuresOnTheTarget) {
  ImageCanvas direct(40, 30), target(40, 30);
  DrawSample(direct);
  RecordingCanvas recorder(target);
  DrawSample(recorder);
  // This covers the copy too: its source is the recorder, which must hand out the target's pixels.
  EXPECT_EQ(target.Image(), direct.Image());
  EXPECT_EQ(recorder.Calls.size(), 9u);
  EXPECT_EQ(recorder.TextWidth("P\xE9"
                               "cs"),
            direct.TextWidth("P\xE9"
                             "cs"));
  EXPECT_EQ(recorder.GetPixel(39, 0), Yellow);
  EXPECT_EQ(recorder.Picture(), &target.Image());
}

}  // namespace
