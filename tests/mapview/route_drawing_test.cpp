// The route drawn along the hidden point list, each step along its road's shape.
#include <gtest/gtest.h>

#include "mapview/map_drawing.h"
#include "mapview/pen_conversion.h"
#include "tests/fixtures/point_numbers.h"
#include "tests/mapview/map_world.h"

namespace {

// Points A, B, C, D; roads A->B and C->B with a shape point each, none between C and D.
struct RouteWorld : MapWorld {
  LocalPoint A = Place(100, 100, Village, "A"), B = Place(300, 100, Village, "B"), C = Place(300, 300, Village, "C"),
             D = Place(500, 500, Village, "D");
  RouteWorld() {
    R().Road(A, B, 20, National, "", {{MapX(200), MapY(50)}});
    R().Road(C, B, 20, County, "", {{MapX(350), MapY(200)}});
    Load(2);  // shapes are followed on the route even at the coarse scales
    Map.Matrix.StartPoint = G(A);
    Map.Matrix.RouteValid = true;
  }
  void Kod(std::initializer_list<LocalPoint> points) {
    Map.Route.Kod.clear();
    for (LocalPoint p : points) Map.Route.Kod.push_back(" " + std::to_string(G(p).Value()));
  }
  RecordingCanvas Draw() {
    RecordingCanvas canvas;
    MapDrawing(Map).DrawRoute(canvas);
    return canvas;
  }
};

TEST(RouteDrawing, StepsFollowTheirRoadsShapeFromItsFromEnd) {
  RouteWorld w;
  // A to B runs with its road; B to B is no step; B to C runs against C->B; C to D has no road.
  w.Kod({w.A, w.B, w.B, w.C, w.D});
  const RecordingCanvas canvas = w.Draw();
  std::vector<std::vector<CanvasPoint>> drawn;
  for (const Figure& f : Figures(canvas.Calls)) {
    drawn.push_back(f.Points);
    EXPECT_EQ(f.Pen, ToCanvasPen(w.Map.Settings.RoutePen));
  }
  EXPECT_EQ(drawn,
            (std::vector<std::vector<CanvasPoint>>{
                {{100, 100}, {200, 50}, {300, 100}}, {{300, 300}, {350, 200}, {300, 100}}, {{500, 500}, {300, 300}}}));
  EXPECT_EQ(canvas.Pen.Width, 1);
  EXPECT_TRUE(canvas.CallsOf(CanvasCallKind::TextOut).empty());
}

TEST(RouteDrawing, SettlementsAlongTheRouteAreNamedWhateverTheirVisibility) {
  RouteWorld w;
  w.Map.Settings.SettlementVisible.fill(false);
  w.Map.Settings.RouteSettlementNames = true;
  w.Kod({w.A, w.B, w.C});
  std::vector<std::string> names;
  for (const CanvasCall& call : w.Draw().CallsOf(CanvasCallKind::TextOut)) names.push_back(call.Text);
  // Each step names its road's From end, then its To end.
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C", "B"}));
}

TEST(RouteDrawing, ABrokenListEndsTheDrawingWhereItGot) {
  RouteWorld w;
  w.Kod({w.A, w.B, w.C});
  w.Map.Route.Kod.insert(w.Map.Route.Kod.begin() + 2, "-xx");
  EXPECT_EQ(Figures(w.Draw().Calls).size(), 1u);
  w.Map.Route.Kod = {" 1", " 31099", " 65000"};  // beyond the loaded points: nothing drawn there
  EXPECT_NO_FATAL_FAILURE(w.Draw());
}

}  // namespace
