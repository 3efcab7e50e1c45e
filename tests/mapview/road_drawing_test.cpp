// The road drawing on a recording canvas: which roads are drawn, from which end, along which
// points and with which pen.
#include <gtest/gtest.h>

#include "mapview/map_drawing.h"
#include "mapview/pen_conversion.h"
#include "tests/mapview/map_world.h"

namespace {

std::vector<Figure> DrawnRoads(MapWorld& w) {
  RecordingCanvas canvas;
  MapDrawing drawing(w.Map);
  drawing.ResetCaches();
  drawing.DrawRoads(canvas);
  return Figures(canvas.Calls);
}

TEST(RoadDrawing, RoadsWithAnEndInsideTheViewAreDrawnOnceFromTheirFromEnd) {
  MapWorld w;
  const LocalPoint a = w.At(100, 100), b = w.At(300, 100), c = w.At(200, 300);
  const LocalPoint outWest = w.At(-50, 400), outEast = w.At(1300, 400);  // both beyond the view
  w.R().Road(a, b, 20, National);
  w.R().Road(c, b, 20, National);
  w.R().Road(a, c, 20, National);
  w.R().Road(outWest, outEast, 130, Motorway);  // crosses the whole view
  w.R().Road(outWest, a, 20, County);           // only its To end inside
  w.Load();
  const auto figures = DrawnRoads(w);
  auto line = [](int x0, int y0, int x1, int y1) { return std::vector<CanvasPoint>{{x0, y0}, {x1, y1}}; };
  std::vector<std::vector<CanvasPoint>> drawn;
  for (const Figure& f : figures) drawn.push_back(f.Points);
  // From a (the first point in view): a-b, a-c outgoing, then outWest-a reversed (from its From
  // end, clamped to the left border); at b: c-b reversed, drawn from c. Nothing else.
  EXPECT_EQ(drawn, (std::vector<std::vector<CanvasPoint>>{line(100, 100, 300, 100), line(100, 100, 200, 300),
                                                          line(0, 400, 100, 100), line(200, 300, 300, 100)}));
}

TEST(RoadDrawing, ShapePointsOnlyFinerThanScaleThree) {
  for (int scale : {1, 3, 4, 9}) {
    SCOPED_TRACE(scale);
    MapWorld w;
    const LocalPoint b = w.At(100, 100), a = w.At(500, 500);
    // From a to b, its shape running from a; b has the lower number.
    w.R().Road(a, b, 60, European, "E60",
               {{MapWorld::MapX(400), MapWorld::MapY(450)}, {MapWorld::MapX(200), MapWorld::MapY(150)}});
    w.Load(scale);
    const auto figures = DrawnRoads(w);
    ASSERT_EQ(figures.size(), 1u);
    // b has the lower number, so the road is met at b first, reversed, and drawn from a.
    if (scale > 3)
      EXPECT_EQ(figures[0].Points, (std::vector<CanvasPoint>{{500, 500}, {400, 450}, {200, 150}, {100, 100}}));
    else
      EXPECT_EQ(figures[0].Points, (std::vector<CanvasPoint>{{500, 500}, {100, 100}}));
  }
}

TEST(RoadDrawing, HiddenClassesAreLeftOutAndEachClassHasItsPen) {
  MapWorld w;
  const LocalPoint hub = w.At(600, 400);
  const uint8_t classes[] = {Dirt, County, National, European, Motorway, InSettlement};
  for (int i = 0; i < 6; ++i) w.R().Road(hub, w.At(100 + 150 * i, 700), 10, classes[i]);
  w.Load();
  w.Map.Settings.RoadVisible[County] = false;
  for (size_t i = 0; i < 6; ++i)
    w.Map.Settings.RoadPen[i] =
        PenValue{0x010101u * static_cast<uint32_t>(i + 1), static_cast<int>(i + 1), PenStyle::Solid};
  const auto figures = DrawnRoads(w);
  ASSERT_EQ(figures.size(), 5u);
  const size_t penOf[] = {0, 2, 3, 4, 5};  // RoadPen entry of each drawn road, county left out
  for (size_t k = 0; k < figures.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(figures[k].Pen, ToCanvasPen(w.Map.Settings.RoadPen[penOf[k]]));
  }
}

TEST(RoadDrawing, PenIsAssignedOnlyWhenTheClassChanges) {
  MapWorld w;
  const LocalPoint a = w.At(100, 100);
  w.R().Road(a, w.At(200, 100), 10, Motorway);
  w.Load();
  // The canvas holds a pen the cache says belongs to motorways: the drawing keeps it.
  RecordingCanvas canvas;
  canvas.Pen = CanvasPen{0x123456, 7, CanvasPenStyle::Dot, CanvasPenMode::Xor};
  MapDrawing drawing(w.Map);
  drawing.LastRoadClassDrawn = Motorway;
  drawing.DrawRoads(canvas);
  const auto figures = Figures(canvas.Calls);
  ASSERT_EQ(figures.size(), 1u);
  EXPECT_EQ(figures[0].Pen.Color, 0x123456u);
  EXPECT_EQ(figures[0].Pen.Mode, CanvasPenMode::Xor);
}

TEST(RoadDrawing, AnEarlierSearchsVisitedMarksDoNotHideRoads) {
  MapWorld w;
  const LocalPoint a = w.At(100, 100), b = w.At(200, 100);
  w.R().Road(a, b, 10, National);
  w.Load();
  w.Map.Matrix.Visited.Set(w.G(a));
  w.Map.Matrix.Visited.Set(w.G(b));
  EXPECT_EQ(DrawnRoads(w).size(), 1u);
}

}  // namespace
