// The scale bar and the texts that name the scale.
#include "app/scale_bar.h"

#include <gtest/gtest.h>

#include "engine/common.h"
#include "engine/map_engine.h"
#include "platform/win/recording_canvas.h"

namespace {

// Checks the scale bar from its texts to its pixels: the division chosen for each of the nine
// scales, the scale captions with their separators, and the drawing itself. The first two parts
// call plain functions with the separators passed in, so they need no map. The drawing test sets
// up a map view, paints on a recording canvas and reads back the calls in the order they were
// made.
TEST(ScaleBar, DivisionAndLengthTextPerScale) {
  const struct {
    int Scale;
    int Units;
    const char* Text;
  } cases[] = {
      {1, 1000, "1000 KM"}, {2, 1000, "1000 KM"}, {3, 1000, "1000 KM"}, {4, 100, "100 KM"}, {5, 100, "100 KM"},
      {6, 10, " 10 KM"},    {7, 10, " 10 KM"},    {8, 1, "1.0 KM"},     {9, 1, "1.0 KM"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Scale);
    const ScaleBarDivision division = ScaleBarDivisionOf(c.Scale, '.');
    EXPECT_EQ(division.MapUnits, c.Units);
    EXPECT_EQ(division.Text, c.Text);
  }
  EXPECT_EQ(ScaleBarDivisionOf(9, ',').Text, "1,0 KM");
}

// Captions pad the number to nine characters, so 25,000 gets three spaces and 25000 gets four,
// while 10,000,000 simply runs to ten. List lines keep eleven characters after the colon, so the
// numbers align at the right. A '\0' separator means no grouping.
TEST(ScaleBar, ScaleLabelAndListLinesCarryTheRegionalThousandsSeparator) {
  EXPECT_EQ(ScaleLabelCaption(1, ',', '.'), "1:10,000,000");
  EXPECT_EQ(ScaleLabelCaption(4, ',', '.'), "1:1,000,000");
  EXPECT_EQ(ScaleLabelCaption(9, ',', '.'), "1:   25,000");
  EXPECT_EQ(ScaleLabelCaption(9, '.', ','), "1:   25.000");
  EXPECT_EQ(ScaleLabelCaption(9, '\0', '.'), "1:    25000");
  EXPECT_EQ(ScaleListLine(4, ',', '.'), " 1 :  1,000,000");
  EXPECT_EQ(ScaleListLine(9, ',', '.'), " 1 :     25,000");
  EXPECT_EQ(ScaleListLine(1, '\0', '.'), " 1 :   10000000");
}

// The bar drawn on a recording canvas at the finest scale: one division is one map unit, which
// the view around the centre shows 15 pixels wide.
TEST(ScaleBar, PaintsTenDivisionsWithHalfTicksAndTheirWhiteTwins) {
  // A global that other tests share, so it is set before the view is computed and put back to 0 at
  // the end.
  ScreenPixelsPerInch = 96;
  MapEngine map;
  map.ScaleIndex = 9;
  map.CentreX = 5000;
  map.CentreY = 5000;
  map.ComputeView(MapEngine::PictureWidth);  // 79 units wide, centred: 78 units over 1200 pixels
  RecordingCanvas canvas;
  canvas.Brush = {0x00C0C0C0, CanvasBrushStyle::Solid};
  PaintScaleBar(canvas, map, '.');

  const auto texts = canvas.CallsOf(CanvasCallKind::TextOut);
  // The length text and the numbers 0 to 10.
  ASSERT_EQ(texts.size(), 12u);
  EXPECT_EQ(texts[0].Text, "1.0 KM");
  EXPECT_EQ(texts[0].Points[0], (CanvasPoint{1, 2}));
  EXPECT_EQ(texts[0].Font.Size, 10);
  EXPECT_TRUE(texts[0].Font.Bold);
  EXPECT_EQ(texts[0].Font.Name, "Times New Roman");
  // The bar starts after the length text plus the width of two more letters.
  const int x0 = canvas.TextWidth("1.0 KMAA");
  // 1200 / 78 is 15.38, cut to whole pixels; ten divisions are thus 150 pixels long.
  const int w = 15;
  for (int t = 0; t <= 10; ++t) {
    EXPECT_EQ(texts[static_cast<size_t>(t) + 1].Text, std::to_string(t));
    EXPECT_EQ(texts[static_cast<size_t>(t) + 1].Points[0], (CanvasPoint{x0 + t * w - 1, 9}));
    EXPECT_EQ(texts[static_cast<size_t>(t) + 1].Font.Size, 6);
  }

  // Line ends: the base line, 11 ticks, 10 half ticks in black, then their white twins.
  const auto lines = canvas.CallsOf(CanvasCallKind::LineTo);
  // By index: 0 is the base line, 1 to 11 the ticks, 12 to 21 the half ticks, 22 to 32 the white
  // ticks and 33 to 42 the white half ticks. Each white twin lies one pixel to the right of its
  // black line.
  ASSERT_EQ(lines.size(), 1u + 21u + 21u);
  EXPECT_EQ(lines[0].Points[0], (CanvasPoint{x0 + 10 * w, 0}));
  EXPECT_EQ(lines[1].Points[0], (CanvasPoint{x0, 10}));
  EXPECT_EQ(lines[12].Points[0], (CanvasPoint{x0 + w / 2, 5}));
  EXPECT_EQ(lines[22].Points[0], (CanvasPoint{x0 + 1, 10}));
  EXPECT_EQ(lines[33].Points[0], (CanvasPoint{x0 + w / 2 + 1, 5}));
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].Pen.Color, i < 22 ? 0x000000u : 0xFFFFFFu) << i;
  ScreenPixelsPerInch = 0;
}

}  // namespace
