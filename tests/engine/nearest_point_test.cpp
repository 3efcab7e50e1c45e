// The settlement nearest to a map position: ties, hidden regions, hidden classes, plain points
// in and out of the maintenance mode, and the fallbacks when nothing counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/common.h"
#include "engine/lang_texts.h"
#include "engine/map_engine.h"
#include "tests/fixtures/point_numbers.h"
#include "tests/fixtures/temp_dir.h"
#include "tools/dataset/data_set_builder.h"

namespace {

// Checks which point NearestPoint picks in a small world whose global numbers follow the order of
// loading. NearestWorld writes a data set into a temporary directory, loads region 3 before the
// others and makes every settlement class visible. The tests then hide regions or classes in a
// world of their own and compare the result with a global number, which G derives from a region's
// local one. EditMode is shared by all worlds, so the fixture clears it both when it is built and
// when it goes.
enum : uint8_t { Village = 0, Town = 3 };

SettlementDetails Of(uint8_t settlementClass) {
  SettlementDetails details;
  details.Class = settlementClass;
  return details;
}

// Region 3 is loaded before region 1, so its points have the lower numbers although the
// regions are listed the other way round: Q, a plain point (global 1), and Harom, a village
// (2). Region 1: Egy, a town 200 units east of Harom, Alfa and Beta on one meridian, and a
// plain point P. plainPoints more plain points of region 2 may follow, far away.
struct NearestWorld {
  TempDir Dir;
  // Members are built in this order and destroyed in reverse, so Scope gets the path of a Dir that
  // exists, and Map and Data are gone before the directory is.
  ProgramDirScope Scope{Dir.Path()};
  DataSetBuilder Data;
  MapEngine Map;
  LocalPoint Q, Harom, Egy, Alfa, Beta, P;

  explicit NearestWorld(int plainPoints = 0) {
    ApplyLanguageTexts(1);
    EditMode = false;
    RegionBuilder& r3 = Data.Region(3);
    Q = r3.Point(5000, 5000);
    Harom = r3.Settlement(1000, 1000, {{'H', "Harom"}}, Of(Village));
    RegionBuilder& r1 = Data.Region(1);
    Egy = r1.Settlement(1200, 1000, {{'R', "Egy"}}, Of(Town));
    Alfa = r1.Settlement(2000, 2000, {{'R', "Alfa"}}, Of(Town));
    Beta = r1.Settlement(2000, 2200, {{'R', "Beta"}}, Of(Village));
    P = r1.Point(1500, 1500);
    for (int i = 0; i < plainPoints; ++i) Data.Region(2).Point(static_cast<MapUnit>(9000 + i % 100), 8000);
    Data.Write(Dir.Path());
    Map.InitRegions();
    for (TOrszag& region : Map.Regions) region.Shown = false;
    Map.Region(3).Shown = true;
    // The ASSERT macros return from the function and cannot be used in a constructor, so a failed
    // load is only reported here and the test runs on.
    EXPECT_TRUE(Map.LoadShownRegions());
    Map.Region(1).Shown = true;
    Map.Region(2).Shown = plainPoints > 0;
    EXPECT_TRUE(Map.LoadAddedRegions());
    Map.Settings.SetDefaults();
    // Comes after SetDefaults so that no default decides which classes count.
    Map.Settings.SettlementVisible.fill(true);
  }
  ~NearestWorld() { EditMode = false; }
  GlobalPoint G(int region, LocalPoint p) const { return Map.Region(region).GlobalOf(p); }
};

TEST(NearestPoint, TiesHiddenRegionsHiddenClassesAndPlainPoints) {
  // Expected is a pointer to member because the local numbers exist only once the loop has built a
  // world. At 1100, 1000 both Harom (global 2) and Egy (global 3) are 100 units away, so 2 wins.
  // At 1500, 1500 the plain point P lies exactly there, yet Egy, about 583 units away, is the
  // nearest settlement.
  const struct {
    const char* Name;
    std::function<void(NearestWorld&)> Setup;
    int X, Y;
    bool OnlyVisible;
    int Region;
    LocalPoint NearestWorld::*Expected;
  } cases[] = {
      {"a tie across regions goes to the lower number", {}, 1100, 1000, false, 3, &NearestWorld::Harom},
      {"a tie inside a region goes to the lower number", {}, 2000, 2100, false, 1, &NearestWorld::Alfa},
      {"a nearer point of a hidden region is skipped", [](NearestWorld& w) { w.Map.Region(3).Shown = false; }, 1000,
       1000, false, 1, &NearestWorld::Egy},
      {"a plain point is no settlement outside the maintenance mode", {}, 1500, 1500, true, 1, &NearestWorld::Egy},
      {"in the maintenance mode a plain point counts, whatever classes are hidden",
       [](NearestWorld& w) {
         EditMode = true;
         w.Map.Settings.SettlementVisible.fill(false);
       },
       1500, 1510, true, 1, &NearestWorld::P},
      {"a hidden class is skipped", [](NearestWorld& w) { w.Map.Settings.SettlementVisible[Town] = false; }, 1200, 1000,
       true, 3, &NearestWorld::Harom},
      {"a hidden class counts without onlyVisible",
       [](NearestWorld& w) { w.Map.Settings.SettlementVisible[Town] = false; }, 1200, 1000, false, 1,
       &NearestWorld::Egy},
      {"every class hidden: the nearest of any class",
       [](NearestWorld& w) { w.Map.Settings.SettlementVisible.fill(false); }, 1190, 1000, true, 1, &NearestWorld::Egy},
      {"no distance limit", {}, 32000, 32000, false, 1, &NearestWorld::Beta},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    NearestWorld w;
    // An empty Setup leaves the world as built; calling an empty std::function would throw.
    if (c.Setup) c.Setup(w);
    EXPECT_EQ(w.Map.NearestPoint(c.X, c.Y, c.OnlyVisible), w.G(c.Region, w.*c.Expected));
  }
}

TEST(NearestPoint, ShowsItsPromptAndPutsTheCentreLabelBack) {
  NearestWorld w;
  w.Map.HeadlessWindow.SetCentreLabel("Kolozsv\xE1r");
  w.Map.NearestPoint(0, 0, true);
  EXPECT_EQ(w.Map.HeadlessWindow.Labels.back(), "Kolozsv\xE1r");
  // The last label would be the same had the prompt never appeared, so the whole label history is
  // searched for it.
  EXPECT_NE(std::find(w.Map.HeadlessWindow.Labels.begin(), w.Map.HeadlessWindow.Labels.end(), Texts().TxtCentrePrompt),
            w.Map.HeadlessWindow.Labels.end());
  EXPECT_EQ(w.Map.HeadlessWindow.Cursor, CursorShape::Default);
}

TEST(NearestPoint, WithNothingToCountPoint1112OnlyWhenLoadedElseTheFirstLoadedSettlement) {
  {
    SCOPED_TRACE("five points: the first settlement, not the plain point 1");
    NearestWorld w;
    for (TOrszag& region : w.Map.Regions) region.Shown = false;
    // Global 1 is the plain point Q, so a result of 2 shows that plain points are passed over.
    ASSERT_EQ(w.G(3, w.Harom), 2);
    EXPECT_EQ(w.Map.NearestPoint(1000, 1000, true), 2);
  }
  {
    SCOPED_TRACE("1205 points: 1112");
    NearestWorld w(1200);
    // Only six points lie outside region 2, so 1112 is one of its plain points: this fallback asks
    // for neither a settlement nor a shown region, just for a table that reaches that number.
    ASSERT_GE(w.Map.PointCount, 1112);
    for (TOrszag& region : w.Map.Regions) region.Shown = false;
    EXPECT_EQ(w.Map.NearestPoint(1000, 1000, false), 1112);
  }
  {
    SCOPED_TRACE("only plain points loaded: none");
    NearestWorld w;
    for (TOrszag& region : w.Map.Regions) region.Shown = false;
    // Points are numbered from 1, which leaves 0 free to mean that no point was found.
    for (uint32_t p = 1; p <= w.Map.PointCount; ++p) w.Map.Points[p].Class = NotASettlement;
    EXPECT_EQ(w.Map.NearestPoint(1000, 1000, false), 0);
  }
  {
    SCOPED_TRACE("nothing loaded: none");
    MapEngine map;
    EXPECT_EQ(map.NearestPoint(1000, 1000, true), 0);
  }
}

}  // namespace
