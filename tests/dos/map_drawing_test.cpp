// The map drawing: roads by class colour in thin lines whatever was set before, which roads are
// drawn for a view, shape points by view height, settlements by view height with their strict
// margin, and what is never drawn (alias points, references beyond the file, classes without a
// colour). World (0, 0)-(1000, 1000) on (100, 100)-(200, 200) unless a test says otherwise: a
// world point (X, Y) shows at (100 + X div 10, 100 + Y div 10).
#include "dos/screens/map_drawing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "tests/dos/map_fixture.h"
#include "tests/fixtures/point_numbers.h"

namespace {

using MapDrawing = MapTest;

TEST_F(MapDrawing, RoadsTakeTheirClassColourInThinLinesWhateverWasSetBefore) {
  struct RoadCase {
    const char* Name;
    uint8_t Class, Length;
    std::optional<uint8_t> Colour;  // none: not drawn
  };
  const std::vector<RoadCase> cases = {
      {"class 0", 0, 10, 7},
      {"class 1", 1, 10, 6},
      {"class 2", 2, 10, 9},
      {"class 3", 3, 10, 15},
      {"class 4", 4, 10, 14},
      {"class 5", 5, 10, 2},
      {"class 10 in small-town colour", 10, 10, 12},
      {"length 0 in colour 4", 3, 0, 4},
      {"class 6 has no colour", 6, 10, std::nullopt},
      {"class 8 has no colour", 8, 10, std::nullopt},
      {"class 11 has no colour", 11, 10, std::nullopt},
  };
  RegionBuilder& r = Set.Region(2);
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto y = static_cast<MapUnit>(100 + 70 * i);  // screen row 110 + 7 i
    r.Road(r.Point(100, y), r.Point(900, y), cases[i].Length, cases[i].Class);
  }
  Write({2});
  SetLineStyle(LineStyle::Solid, 0xFFFF, LineThickness::Thick);  // as the route display leaves it
  DrawMap(State(), View, Colours, 0);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].Name);
    const int y = 110 + 7 * static_cast<int>(i);
    if (cases[i].Colour) {
      EXPECT_EQ(CountColour(*cases[i].Colour, 110, y, 190, y), 81);
    } else {
      EXPECT_EQ(CountColour(0, 101, y, 199, y), 99);
    }
    EXPECT_EQ(CountColour(0, 101, y - 1, 199, y - 1), 99) << "thin";
    EXPECT_EQ(CountColour(0, 101, y + 1, 199, y + 1), 99) << "thin";
  }
  // The frame, and nothing outside the map viewport.
  EXPECT_EQ(CountColour(15, 100, 100, 200, 100) + CountColour(15, 100, 200, 200, 200), 202);
  EXPECT_EQ(CountColour(15, 100, 101, 100, 199) + CountColour(15, 200, 101, 200, 199), 198);
  EXPECT_EQ(GetViewSettings(), (ViewPortSettings{0, 0, MaxX, MaxY, true}));
}

// View (100, 100)-(1100, 1100): a point (X, Y) shows at (100 + (X - 100) div 10, ...).
TEST_F(MapDrawing, ARoadIsDrawnWhenAnEndIsInsideTheViewIncludingItsEdge) {
  RegionBuilder& r = Set.Region(2);
  r.Road(r.Point(500, 500), r.Point(500, 1500), 10, 2);  // down out of the view: colour 9
  r.Road(r.Point(100, 300), r.Point(600, 1500), 10, 4);  // an end on X1, the other below: 14
  r.Road(r.Point(99, 400), r.Point(600, 1600), 10, 1);   // both ends outside: 6
  r.Road(r.Point(50, 800), r.Point(1200, 800), 10, 5);   // across the view, both ends outside: 2
  Write({2});
  View.WorldRect = {100, 100, 1100, 1100};
  DrawMap(State(), View, Colours, 0);
  // Clipped one pixel inside the frame, which stays white.
  EXPECT_EQ(CountColour(9, 140, 140, 140, 199), 60);
  EXPECT_EQ(Screen().At(140, 200), 15);
  EXPECT_EQ(Screen().At(140, 201), 0);
  EXPECT_GT(CountColour(14, 101, 101, 199, 199), 40);
  EXPECT_EQ(CountColour(6, 0, 0, MaxX, MaxY), 0);
  EXPECT_EQ(CountColour(2, 0, 0, MaxX, MaxY), 0);
}

// A road bent through (2000, 3000) on a view of 10 MapUnits a pixel from (100, 100).
TEST_F(MapDrawing, ShapePointsAreFollowedOnlyInViewsLowerThan3750) {
  RegionBuilder& r = Set.Region(2);
  r.Road(r.Point(1000, 1000), r.Point(3000, 1000), 30, 2, "", {{2000, 3000}});
  Write({2});
  View.MapViewport = {100, 100, 475, 475};
  View.WorldRect = {0, 0, 3749, 3749};
  DrawMap(State(), View, Colours, 0);
  EXPECT_EQ(Screen().At(300, 400), 9);  // the bend
  EXPECT_EQ(Screen().At(300, 200), 0);
  View.WorldRect = {0, 0, 3750, 3750};
  DrawMap(State(), View, Colours, 0);
  EXPECT_EQ(Screen().At(300, 400), 0);
  EXPECT_EQ(Screen().At(300, 200), 9);  // straight from end to end
}

// Settlements of classes 0..4 on one row across the whole frame's width; views of the frame's
// width and of a height around the row. A drawn dot: its outline in the class colour, its
// middle in the solid white fill.
TEST_F(MapDrawing, TheViewHeightChoosesTheLowestSettlementClassDrawn) {
  RegionBuilder& r = Set.Region(2);
  const char* names[] = {"Alfa", "Bravo", "Celo", "Delta", "Erno"};
  for (uint8_t c = 0; c <= 4; ++c)
    r.Settlement(static_cast<MapUnit>(1000 + 2000 * c), 3750, {{'H', names[c]}}, OfClass(c));
  Write({2});
  View.MapViewport = {0, 10, MaxX, MaxY - 10};
  struct HeightCase {
    int32_t Height;
    uint8_t Lowest;
  };
  for (const HeightCase& h : {HeightCase{7500, 4}, {3750, 3}, {1875, 2}, {935, 1}, {233, 0}}) {
    SCOPED_TRACE(h.Height);
    View.WorldRect = {0, 3750 - h.Height / 2, WorldFrameWidth, 3750 - h.Height / 2 + h.Height};
    DrawMap(State(), View, Colours, 0);
    for (uint8_t c = 0; c <= 4; ++c) {
      const ScreenPoint at = WorldToScreen(1000 + 2000 * c, 3750, View.WorldRect, View.MapViewport);
      const bool drawn = c >= h.Lowest;
      EXPECT_EQ(Screen().At(at.X - 2, at.Y), drawn ? Colours.SettlementColours[c] : 0) << int{c};
      EXPECT_EQ(Screen().At(at.X, at.Y), drawn ? 15 : 0) << int{c};
    }
  }
}

// m = 1000 x 3 div 100 = 30 MapUnits.
TEST_F(MapDrawing, SettlementsOnTheMarginAliasesAndBrokenReferencesAreNotDrawn) {
  RegionBuilder& r = Set.Region(2);
  const SettlementDetails town = OfClass(2);
  r.Settlement(30, 300, {{'H', "Szel"}}, town);   // on X1 + m: not drawn
  r.Settlement(31, 600, {{'H', "Bent"}}, town);   // drawn
  r.Settlement(500, 970, {{'H', "Alja"}}, town);  // on Y2 - m: not drawn
  const LocalPoint own = r.Settlement(500, 300, {{'H', "Fo"}}, town);
  r.Alias(own, 700, 500);  // never drawn as a settlement
  const LocalPoint broken = r.Settlement(800, 800, {{'H', "Tores"}}, town);
  const LocalPoint odd = r.Settlement(300, 800, {{'H', "Furcsa"}}, town);
  Set.Region(2).Finish();
  r.Points[broken.Value() - 1u].SettlementRef = 50;  // beyond the settlement file
  r.Settlements[r.SettlementOf(odd)].Class = 5;
  Write({2});
  DrawMap(State(), View, Colours, 0);
  const uint8_t colour = Colours.SettlementColours[2];
  EXPECT_EQ(Screen().At(103, 130), 0);
  EXPECT_EQ(Screen().At(103, 160), 15);
  EXPECT_EQ(Screen().At(101, 160), colour);
  EXPECT_EQ(Screen().At(150, 197), 0);
  EXPECT_EQ(Screen().At(150, 130), 15);  // "Fo" itself
  EXPECT_EQ(Screen().At(170, 150), 0);   // its alias point
  EXPECT_EQ(Screen().At(180, 180), 0);
  EXPECT_EQ(Screen().At(130, 180), 0);
}

TEST_F(MapDrawing, LabelsStayInsideTheMap) {
  RegionBuilder& r = Set.Region(2);
  r.Settlement(950, 950, {{'H', "Hosszunevu"}}, OfClass(2));  // dot at (195, 195)
  Write({2});
  DrawMap(State(), View, Colours, 0);
  const uint8_t colour = Colours.SettlementColours[2];
  // Moved left to end at x = 199 and up by 10 to start at y = 186.
  Framebuffer expected;
  PaintText(expected, 200 - 80, 186, "Hosszunevu", colour);
  int labelPixels = 0;
  for (int y = 186; y <= 193; ++y)
    for (int x = 120; x <= 199; ++x)
      if (expected.At(x, y) != 0) {
        ++labelPixels;
        EXPECT_EQ(Screen().At(x, y), colour) << x << ", " << y;
      }
  EXPECT_GT(labelPixels, 0);
  EXPECT_EQ(CountColour(colour, 0, 0, MaxX, 99) + CountColour(colour, 200, 0, MaxX, MaxY) +
                CountColour(colour, 0, 201, MaxX, MaxY) + CountColour(colour, 0, 0, 99, MaxY),
            0);
}

TEST_F(MapDrawing, AMissingRegionFileStopsWithItsRunTimeError) {
  RegionBuilder& r = Set.Region(2);
  r.Road(r.Point(100, 100), r.Point(900, 900), 10, 2);
  Write({2});
  std::filesystem::remove(Files.Dir / "h1_kont.dat");
  try {
    DrawMap(State(), View, Colours, 0);
    ADD_FAILURE() << "drawn without the shape-point file";
  } catch (const DosRunError& e) {
    EXPECT_EQ(e.Code, DosRunErrorCode::FileNotFound);
    EXPECT_EQ(e.File, "h1_kont.dat");
  }
}

}  // namespace
