// The map's projection and view: WorldToScreen, the settlement level by view height, fitting
// the view to a route across regions, and widening it to the map's aspect.
#include <gtest/gtest.h>

#include <vector>

#include "dos/core/route_tables.h"
#include "dos/screens/map_drawing.h"
#include "tests/dos/map_fixture.h"

namespace {

TEST(WorldToScreen, ProjectsWithIntegerDivisionTowardsZero) {
  struct Case {
    const char* Name;
    int32_t X, Y;
    WorldRectangle World;
    ViewportRectangle Screen;
    ScreenPoint Expected;
  };
  const WorldRectangle frame{0, 0, 11250, 7500};
  const ViewportRectangle whole{0, 10, 639, 469};
  const std::vector<Case> cases = {
      {"frame corner", 0, 0, frame, whole, {0, 10}},
      {"opposite corner", 11250, 7500, frame, whole, {639, 469}},
      {"middle, truncated", 5625, 3750, frame, whole, {319, 239}},
      {"south is down", 0, 7000, {0, 0, 1000, 1000}, {100, 100, 200, 200}, {100, 800}},
      {"left of the view: -0.5 truncates to 0", 95, 500, {100, 0, 1100, 1000}, {100, 100, 200, 200}, {100, 150}},
      {"left of the view: -1.5 truncates to -1", 85, 500, {100, 0, 1100, 1000}, {100, 100, 200, 200}, {99, 150}},
      {"far off a deep zoom is held at 16 bits", 11000, 0, {0, 0, 42, 28}, {0, 10, 639, 469}, {32767, 10}},
      {"and on the other side", 0, 7000, {5000, 0, 5042, 28}, {0, 10, 639, 469}, {-32768, 32767}},
      {"a view of no width maps to its left edge", 700, 500, {600, 0, 600, 1000}, {100, 100, 200, 200}, {100, 150}},
  };
  for (const Case& c : cases) EXPECT_EQ(WorldToScreen(c.X, c.Y, c.World, c.Screen), c.Expected) << c.Name;
}

TEST(SettlementLevel, ViewHeightsAtTheRowLimits) {
  const std::vector<std::pair<int32_t, int>> cases = {{7580, 4}, {7500, 4}, {3751, 4}, {3750, 3}, {1876, 3},
                                                      {1875, 2}, {936, 2},  {935, 1},  {234, 1},  {233, 0}};
  for (const auto& [height, level] : cases) EXPECT_EQ(SettlementLevel(height), level) << height;
}

// The aspect of the viewport (SW x SH pixels) is met by widening the narrower side, centred.
TEST(AdjustViewAspect, WidensToTheViewportsAspectInsideTheFrame) {
  struct Case {
    const char* Name;
    WorldRectangle Route;
    int16_t Width, Height;  // of the viewport
    WorldRectangle Expected;
  };
  const std::vector<Case> cases = {
      // 180 x 1080 after the margin; the width becomes trunc(300 x 1080 / 330) = 981.
      {"too narrow: the width grows, centred", {5000, 3000, 5100, 4000}, 300, 330, {4560, 2960, 5540, 4040}},
      {"too narrow at the left edge", {10, 3000, 110, 4000}, 300, 330, {0, 2960, 981, 4040}},
      {"too narrow at the right edge", {11200, 3000, 11240, 4000}, 300, 330, {10269, 2960, 11250, 4040}},
      // 11330 x 180; the height would be trunc(459 x 11330 / 639) = 8138.
      {"too flat for the frame: the whole height, the width keeps its margin",
       {0, 3000, 11250, 3100},
       639,
       459,
       {-40, 0, 11290, 7500}},
      // 1080 x 180; trunc(459 x 1080 / 639) = 775.
      {"too flat at the top", {2000, 10, 3000, 110}, 639, 459, {1960, 0, 3040, 775}},
      {"too flat at the bottom", {2000, 7400, 3000, 7450}, 639, 459, {1960, 6725, 3040, 7500}},
      // 180 x 7580 on 600 x 100: the width would be 45480.
      {"too narrow for the frame: the whole width", {5000, 0, 5100, 7500}, 600, 100, {0, -40, 11250, 7540}},
      // 80 x 80 on 639 x 459 is too narrow: trunc(639 x 80 / 459) = 111 wide.
      {"one point", {5000, 3000, 5000, 3000}, 639, 459, {4945, 2960, 5055, 3040}},
  };
  for (const Case& c : cases) {
    WorldView view{c.Route, {0, 10, c.Width, static_cast<int16_t>(10 + c.Height)}, {}};
    SetLineStyle(LineStyle::Dotted, 0, LineThickness::Thick);
    AdjustViewAspect(view);
    EXPECT_EQ(view.WorldRect, c.Expected) << c.Name;
    EXPECT_EQ(GetLineSettings().Thickness, LineThickness::Normal) << c.Name;
    EXPECT_EQ(GetLineSettings().Style, LineStyle::Solid) << c.Name;
  }
}

using RouteView = MapTest;

// The same point numbers mean different places in different regions: each leg's points are
// read in its own region.
TEST_F(RouteView, TakesTheBoundingBoxOfTheRoutePointsLegByLeg) {
  RegionBuilder& a = Set.Region(2);
  const LocalPoint a1 = a.Point(1000, 2000), a2 = a.Point(1500, 1800), a3 = a.Point(900, 2500);
  RegionBuilder& b = Set.Region(3);
  const LocalPoint b1 = b.Point(4000, 3000), b2 = b.Point(4200, 1000);
  Write({});
  RouteTables& route = State().Route;
  ASSERT_TRUE(AppendLeg(route, 2, std::vector<LocalPoint>{a1, a2, a3}));
  ASSERT_TRUE(AppendLeg(route, 3, std::vector<LocalPoint>{b1, b2}));

  FitViewToRoute(State(), View, route.RoutePointCount);
  EXPECT_EQ(View.WorldRect, (WorldRectangle{900, 1000, 4200, 3000}));
  EXPECT_EQ(View.CurrentPoint, (WorldPoint{4200, 1000}));

  FitViewToRoute(State(), View, 3);  // the first leg only
  EXPECT_EQ(View.WorldRect, (WorldRectangle{900, 1800, 1500, 2500}));
  EXPECT_EQ(View.CurrentPoint, (WorldPoint{900, 2500}));

  View.CurrentPoint = {7, 7};
  FitViewToRoute(State(), View, 1);  // the start alone: a box of no size, CurrentPoint kept
  EXPECT_EQ(View.WorldRect, (WorldRectangle{1000, 2000, 1000, 2000}));
  EXPECT_EQ(View.CurrentPoint, (WorldPoint{7, 7}));
}

}  // namespace
