// Settlement symbols and labels on a recording canvas.
#include <gtest/gtest.h>

#include "engine/common.h"
#include "mapview/map_drawing.h"
#include "tests/mapview/map_world.h"

namespace {

// Draws settlements onto a recording canvas and checks the calls it received instead of pixels.
// Each test builds its own MapWorld, places settlements, loads them at a scale and only then
// draws, because Load has to see the placed points. DrawnSettlements does the drawing and hands
// back the ellipses (the symbols) and the texts (the labels) as two lists. The tests index both
// lists in the order in which the settlements were placed.
struct Drawn {
  std::vector<CanvasCall> Ellipses, Texts;
};

Drawn DrawnSettlements(MapWorld& w) {
  RecordingCanvas canvas;
  MapDrawing drawing(w.Map);
  drawing.ResetCaches();
  drawing.DrawSettlements(canvas);
  return {canvas.CallsOf(CanvasCallKind::Ellipse), canvas.CallsOf(CanvasCallKind::TextOut)};
}

TEST(SettlementDrawing, OnlySettlementsFromColumnAndRowThreeInsideThePictureAreDrawn) {
  struct Case {
    const char* Name;
    int X, Y;
    bool Drawn;
  };
  // The cases sit on both sides of the limits: column 2 is out and 3 is in, 1199 is in and 1200 is
  // out.
  const Case cases[] = {
      {"column 0", 0, 400, false},       {"column 2", 2, 400, false},           {"column 3", 3, 400, true},
      {"row 2", 600, 2, false},          {"column 1199", 1199, 400, true},      {"row 799", 600, 799, true},
      {"column 1200", 1200, 400, false}, {"left of the view", -40, 400, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new world for each case, so the counts below come from this one settlement.
    MapWorld w;
    w.Place(c.X, c.Y, Town, "Hely");
    w.Load(2);
    const Drawn drawn = DrawnSettlements(w);
    EXPECT_EQ(drawn.Texts.size(), c.Drawn ? 1u : 0u);
    // A town's symbol is two circles, hence 2 for a single settlement.
    EXPECT_EQ(drawn.Ellipses.size(), c.Drawn ? 2u : 0u);
  }
}

TEST(SettlementDrawing, SymbolsByClassFromScaleTwoAndLabelsAtEveryScale) {
  MapWorld w;
  w.Place(100, 100, Village, "Falu");
  w.Place(200, 100, Commune, "Kozseg");
  w.Place(300, 100, SmallTown, "Kisvaros");
  w.Place(400, 100, Town, "Varos");
  w.Place(500, 100, City, "Nagyvaros");
  w.At(600, 100);  // a plain point: nothing
  w.Load(2);
  const Drawn drawn = DrawnSettlements(w);
  std::vector<CanvasRect> rects;
  for (const CanvasCall& call : drawn.Ellipses) rects.push_back(call.Rect);
  // Each rectangle is the centre plus and minus a radius: the commune at (200, 100) with radius 3
  // gives 197 to 203. The city alone has five circles, of radii 6, 4, 3, 2 and 1.
  EXPECT_EQ(rects, (std::vector<CanvasRect>{{98, 98, 102, 102},
                                            {197, 97, 203, 103},
                                            {296, 96, 304, 104},
                                            {298, 98, 302, 102},
                                            {394, 94, 406, 106},
                                            {397, 97, 403, 103},
                                            {494, 94, 506, 106},
                                            {496, 96, 504, 104},
                                            {497, 97, 503, 103},
                                            {498, 98, 502, 102},
                                            {499, 99, 501, 101}}));
  ASSERT_EQ(drawn.Texts.size(), 5u);
  EXPECT_EQ(drawn.Texts[4].Text, "Nagyvaros");
  EXPECT_EQ(drawn.Texts[4].Points[0], (CanvasPoint{500, 100}));
  // The symbol in the label's colour; the label in its class's font (LabelFont 0 is the city's).
  EXPECT_EQ(drawn.Ellipses[6].Pen.Color, w.Map.Settings.LabelFont[0].Color);
  // Index 5 is the town's inner circle, after one village, one commune, two small-town circles and
  // the town's outer one. LabelFont runs from city down to village.
  EXPECT_EQ(drawn.Ellipses[5].Pen.Color, w.Map.Settings.LabelFont[1].Color);
  EXPECT_EQ(drawn.Texts[4].Font.Color, w.Map.Settings.LabelFont[0].Color);
  EXPECT_EQ(drawn.Texts[0].Font.Size, w.Map.Settings.LabelFont[4].Size);

  // The same world at scale 1 loses its symbols but keeps all five labels.
  w.View(1);
  const Drawn coarse = DrawnSettlements(w);
  EXPECT_TRUE(coarse.Ellipses.empty());
  EXPECT_EQ(coarse.Texts.size(), 5u);
}

TEST(SettlementDrawing, HiddenClassesTransparentLabelsAndTheLabelFactor) {
  MapWorld w;
  w.Place(100, 100, Village, "Falu");
  w.Place(200, 100, Town, "Varos");
  w.Load(5);
  w.Map.Settings.SettlementVisible[Village] = false;
  w.Map.Settings.LabelFont[1].Size = 5;  // towns
  w.Map.Settings.TransparentLabels = true;
  struct Case {
    double Factor;
    int Size;
  };
  // Size 5 times the factor, rounded: 2.5 gives 2, 3.5 gives 4 and 12.5 gives 12.
  for (const Case c : {Case{1.0, 5}, Case{0.5, 2}, Case{0.7, 4}, Case{2.5, 12}}) {
    SCOPED_TRACE(c.Factor);
    LabelFontScale = c.Factor;
    const Drawn drawn = DrawnSettlements(w);
    ASSERT_EQ(drawn.Texts.size(), 1u);
    EXPECT_EQ(drawn.Texts[0].Text, "Varos");
    EXPECT_EQ(drawn.Texts[0].Font.Size, c.Size);  // halves go to the even neighbour
    EXPECT_EQ(drawn.Texts[0].Brush.Style, CanvasBrushStyle::Clear);
    // Transparency clears the brush behind the label only; the symbol stays filled.
    EXPECT_EQ(drawn.Ellipses[0].Brush.Style, CanvasBrushStyle::Solid);
  }
  // The factor outlives this test, so it is put back for later ones.
  LabelFontScale = 1.0;
}

}  // namespace
