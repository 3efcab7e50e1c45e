// Loading regions into the point table and the road graph, from data sets written by the
// data-set builder into a private directory.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "engine/datafiles/data_error.h"
#include "engine/datafiles/record_file.h"
#include "engine/lang_texts.h"
#include "engine/map_engine.h"
#include "tests/fixtures/file_bytes.h"
#include "tests/fixtures/point_numbers.h"
#include "tests/fixtures/temp_dir.h"
#include "tools/dataset/data_set_builder.h"

namespace fs = std::filesystem;

namespace {

// One program directory with a data set and an engine reading it.
struct World {
  TempDir Dir;
  // Dir is declared first because Scope is built from its path; in the reverse order of
  // destruction the engine goes before both.
  ProgramDirScope Scope{Dir.Path()};
  DataSetBuilder Data;
  MapEngine Engine;

  // Writes the data set and sets the regions up with only `shown` shown.
  MapEngine& Start(std::initializer_list<int> shown) {
    ApplyLanguageTexts(1);
    // Writes every file anew, so a test that damages files has to do it after Start.
    Data.Write(Dir.Path());
    Engine.InitRegions();
    ApplyRegionTexts(1, Engine.Regions);
    for (TOrszag& region : Engine.Regions) region.Shown = false;
    for (int r : shown) Engine.Region(r).Shown = true;
    // Refers to the member, so it is valid only as long as this World.
    return Engine;
  }
  RegionBuilder& Region(int r) { return Data.Region(r); }
};

SettlementDetails OfClass(uint8_t settlementClass) {
  SettlementDetails details;
  details.Class = settlementClass;
  return details;
}

std::vector<GlobalPoint> NeighboursOf(TMatrix& m, GlobalPoint p) {
  // The list belongs to the matrix and is shared by all calls, so it is emptied first. It is left
  // filled on return: several tests call this only to read lengths, classes and names from
  // Neighbours afterwards. Slots count from 1.
  m.Neighbours.Reset();
  m.CollectNeighbours(p);
  std::vector<GlobalPoint> points;
  for (size_t i = 1; i <= m.Neighbours.Count(); ++i) points.push_back(m.Neighbours.Slot(i).Point);
  return points;
}

TEST(RegionLoadingTest, PointsFileIsReadWholeWhateverItsLength) {
  // The lengths cover an empty file, a single record, both sides of 1000 and one record past 2000,
  // where reading in blocks would most easily lose or repeat a record.
  for (int n : {0, 1, 999, 1000, 1001, 2001}) {
    SCOPED_TRACE(n);
    World w;
    RegionBuilder& r2 = w.Region(2);
    // Makes n - 1 plain points, so the settlement added next is record n. Point i lies at (i, 2i):
    // with n = 1000, point 999 must come back as (999, 1998).
    for (int i = 1; i < n; ++i) r2.Point(static_cast<MapUnit>(i), static_cast<MapUnit>(2 * i));
    if (n > 0) r2.Settlement(7, 8, {{'H', "Utolsó"}}, OfClass(3));
    MapEngine& e = w.Start({2});
    ASSERT_TRUE(e.LoadShownRegions());
    EXPECT_TRUE(e.Region(2).Loaded);
    // Holds for n = 0 too: an empty region counts as loaded, with Base and Last both 0, unlike one
    // that was not loaded, whose Base is NoneWord.
    EXPECT_EQ(e.Region(2).Base, 0);
    EXPECT_EQ(e.Region(2).Last, n);
    EXPECT_EQ(e.PointCount, n);
    if (n == 0) continue;
    EXPECT_EQ(e.Points[static_cast<size_t>(n)].Name, "Utols\xF3");
    EXPECT_EQ(e.Points[static_cast<size_t>(n)].Class, 3);
    EXPECT_EQ(e.Points[static_cast<size_t>(n)].X, 7);
    if (n > 1) {
      EXPECT_EQ(e.Points[static_cast<size_t>(n - 1)].X, n - 1);
      EXPECT_EQ(e.Points[static_cast<size_t>(n - 1)].Y, 2 * (n - 1));
      EXPECT_EQ(e.Points[static_cast<size_t>(n - 1)].Class, NotASettlement);
      EXPECT_EQ(e.Points[static_cast<size_t>(n - 1)].Name, "");
    }
  }
}

TEST(RegionLoadingTest, AliasPoint30000TakesSettlementZerosNameButNoClass) {
  World w;
  RegionBuilder& r2 = w.Region(2);
  const LocalPoint own = r2.Settlement(10, 10, {{'H', "Eger"}}, OfClass(3));
  r2.Alias(own, 12, 11);
  // An alias stores 30000 plus the settlement's number. Settlement 0 gives exactly 30000, the
  // lowest alias value, which a comparison off by one would take for something else.
  ASSERT_EQ(r2.Points[1].SettlementRef, 30000);
  MapEngine& e = w.Start({2});
  ASSERT_TRUE(e.LoadShownRegions());
  EXPECT_EQ(e.Points[1].Class, 3);
  EXPECT_EQ(e.Points[2].Class, NotASettlement);
  EXPECT_EQ(e.Points[2].Name, "Eger");
  EXPECT_EQ(e.Points[2].X, 12);
}

// Region 1 names its places in Romanian (native), Hungarian and German.
void AddRegionOneNames(RegionBuilder& r1) {
  // The order matters: RegionOneNames refers to these places by point number, 1 to 7.
  r1.Settlement(1, 1, {{'R', "Arad"}});
  r1.Settlement(2, 1, {{'R', "Cluj-Napoca"}, {'H', "Kolozsvár"}});
  r1.Settlement(3, 1, {{'R', "Sibiu"}, {'G', "Hermannstadt"}});
  r1.Settlement(4, 1, {{'R', "Abcdefghijklmnopqrstuvwx"}});   // 24 characters
  r1.Settlement(5, 1, {{'R', "Abcdefghijklmnopqrstuvwxy"}});  // 25 characters
  r1.Settlement(6, 1, {{'R', "Târgu Mureş"}, {'H', "Marosvásárhely"}, {'G', "Neumarkt"}});
  r1.Point(7, 1);
}

struct NameCase {
  const char* Edge;
  LocalPoint Point;
  // Indexed by the current language less one, as languages are numbered from 1.
  std::array<std::string, 3> Expected;  // with current language Romanian, Hungarian, German
};

// A place without a name in the current language shows its native name with ":R" added, and the
// whole is held to 25 characters. So "Arad" becomes "Arad:R", a name of 24 has room for the colon
// only, and one of 25 stays as it is.
const std::vector<NameCase> RegionOneNames = {
    {"Romanian name only", 1_l, {"Arad", "Arad:R", "Arad:R"}},
    {"Hungarian variant", 2_l, {"Cluj-Napoca", "Kolozsv\xE1r", "Cluj-Napoca:R"}},
    {"German variant only", 3_l, {"Sibiu", "Sibiu:R", "Hermannstadt"}},
    {"fallback of 24 keeps the colon",
     4_l,
     {"Abcdefghijklmnopqrstuvwx", "Abcdefghijklmnopqrstuvwx:", "Abcdefghijklmnopqrstuvwx:"}},
    {"fallback of 25 keeps no suffix",
     5_l,
     {"Abcdefghijklmnopqrstuvwxy", "Abcdefghijklmnopqrstuvwxy", "Abcdefghijklmnopqrstuvwxy"}},
    {"all three languages", 6_l, {"T\xE2rgu Mure\xBA", "Marosv\xE1s\xE1rhely", "Neumarkt"}},
    {"plain point has no name", 7_l, {"", "", ""}},
};

TEST(RegionLoadingTest, RegionOneNamesFollowItsCurrentLanguage) {
  for (uint8_t current : {1, 2, 3}) {
    World w;
    AddRegionOneNames(w.Region(1));
    MapEngine& e = w.Start({1});
    // Set before loading, because the names are chosen while the region loads.
    e.Region(1).CurrentLanguage = current;
    ASSERT_TRUE(e.LoadShownRegions());
    for (const NameCase& c : RegionOneNames)
      EXPECT_EQ(e.Points[e.Region(1).GlobalOf(c.Point)].Name, c.Expected[current - 1])
          << c.Edge << ", language " << int(current);
  }
}

TEST(RegionLoadingTest, ReloadNamesRenamesOnlyAndAllOrNothing) {
  World w;
  AddRegionOneNames(w.Region(1));
  // Becomes point 8 and shares the settlement of point 2, so a reload has to rename it as well.
  w.Region(1).Alias(2_l, 9, 9);
  // Has data but is never shown, for the last check on a region that is not loaded.
  w.Region(2).Settlement(1, 1, {{'H', "Eger"}});
  MapEngine& e = w.Start({1});
  e.Region(1).CurrentLanguage = 2;
  ASSERT_TRUE(e.LoadShownRegions());
  // Copies slots 0 to 8; slot 0 is no point, so the comparison below starts at 1.
  const std::vector<MapPoint> before(e.Points.begin(), e.Points.begin() + 9);

  // Starts from language 2, so each round really switches to another language, and the last one
  // returns to the first.
  for (uint8_t current : {3, 1, 2}) {
    e.Region(1).CurrentLanguage = current;
    ASSERT_TRUE(e.ReloadNames(1));
    for (const NameCase& c : RegionOneNames)
      EXPECT_EQ(e.Points[e.Region(1).GlobalOf(c.Point)].Name, c.Expected[current - 1])
          << c.Edge << ", language " << int(current);
    EXPECT_EQ(e.Points[8].Name, RegionOneNames[1].Expected[current - 1]) << "alias";
    for (size_t p = 1; p < before.size(); ++p) {
      EXPECT_EQ(e.Points[p].X, before[p].X);
      EXPECT_EQ(e.Points[p].Class, before[p].Class);
    }
  }

  // A name file that cannot be read changes no name.
  e.Region(1).CurrentLanguage = 3;
  // Only the German index goes; the native one can still be read, so a reload that renamed as it
  // went could change some names before it failed.
  fs::remove(w.Dir / NameIndexFileName(1, 'G'));
  EXPECT_FALSE(e.ReloadNames(1));
  // Still the name from language 2, the last reload that worked; in German it would be
  // "Hermannstadt".
  EXPECT_EQ(e.Points[3].Name, "Sibiu:R");
  // A region that is not loaded has no points to rename.
  EXPECT_FALSE(e.ReloadNames(2));
}

TEST(RegionLoadingTest, PointsAreNumberedInLoadingOrder) {
  World w;
  // The x values start from 100 times the region number, so a position tells which region a global
  // number belongs to.
  for (MapUnit i = 1; i <= 3; ++i) w.Region(2).Point(200 + i, 1);
  for (MapUnit i = 1; i <= 2; ++i) w.Region(5).Point(500 + i, 1);
  for (MapUnit i = 1; i <= 4; ++i) w.Region(3).Point(300 + i, 1);
  w.Region(5).Road(1_l, 2_l, 5, 2);
  w.Region(3).Road(1_l, 4_l, 5, 2);
  // Region 5 is named first, yet region 2 gets the lower numbers: a single load goes by region
  // number, not by the order of this list.
  MapEngine& e = w.Start({5, 2});
  ASSERT_TRUE(e.LoadShownRegions());
  EXPECT_EQ(e.Region(2).Base, 0);
  EXPECT_EQ(e.Region(2).Last, 3);
  // A global number is Base plus the local one: region 5's points 1 and 2 become 4 and 5.
  EXPECT_EQ(e.Region(5).Base, 3);
  EXPECT_EQ(e.Region(5).Last, 5);
  EXPECT_EQ(e.Region(3).Base, NoneWord);
  EXPECT_EQ(e.Region(3).Last, 0);
  EXPECT_EQ(e.PointCount, 5);

  // Added later, region 3 goes behind region 5. Points already numbered keep their numbers, which
  // the graph relies on.
  e.Region(3).Shown = true;
  ASSERT_TRUE(e.LoadAddedRegions());
  EXPECT_EQ(e.Region(3).Base, 5);
  EXPECT_EQ(e.Region(3).Last, 9);
  EXPECT_EQ(e.PointCount, 9);
  const std::vector<std::pair<GlobalPoint, MapUnit>> xOf = {{1_g, 201}, {3_g, 203}, {4_g, 501},
                                                            {5_g, 502}, {6_g, 301}, {9_g, 304}};
  for (const auto& [p, x] : xOf) EXPECT_EQ(e.Points[p].X, x) << p;
  EXPECT_EQ(e.RegionOfPoint(4_g), 5);
  EXPECT_EQ(e.RegionOfPoint(9_g), 3);
  EXPECT_TRUE(e.Matrix.AreAdjacent(4_g, 5_g));
  // Region 3's road from local 1 to 4, moved by its Base of 5.
  EXPECT_TRUE(e.Matrix.AreAdjacent(6_g, 9_g));
  EXPECT_EQ(e.Matrix.EdgeCount(), 2u);
}

TEST(RegionLoadingTest, CrossingsJoinLoadedRegionsOnce) {
  World w;
  w.Region(2).Point(1, 1);
  w.Region(2).Point(2, 1);
  w.Region(2).Road(1_l, 2_l, 5, 2);
  w.Region(5).Point(3, 1);
  w.Region(3).Point(4, 1);
  w.Data.Crossing(2, 1_l, 2, 2_l);     // already joined by a road
  w.Data.Crossing(2, 2_l, 5, 1_l, 3);  // joined once region 5 loads
  w.Data.Crossing(5, 1_l, 2, 2_l, 3);  // the same crossing the other way
  w.Data.Crossing(2, 1_l, 3, 1_l);     // region 3 never loads
  MapEngine& e = w.Start({2});
  ASSERT_TRUE(e.LoadShownRegions());
  // The crossing between points 1 and 2 adds nothing, because a road already joins them.
  EXPECT_EQ(e.Matrix.EdgeCount(), 1u);

  e.Region(5).Shown = true;
  ASSERT_TRUE(e.LoadAddedRegions());
  ASSERT_EQ(e.Matrix.EdgeCount(), 2u);
  EXPECT_EQ(NeighboursOf(e.Matrix, 3_g), (std::vector<GlobalPoint>{2_g}));
  // Reads the list left by NeighboursOf. The points lie at (2, 1) and (3, 1), one map unit apart.
  EXPECT_EQ(e.Matrix.Neighbours.Slot(1).Length, 1);  // 0.1 km
  EXPECT_EQ(e.Matrix.Neighbours.Slot(1).RoadClass, 3);
  EXPECT_TRUE(e.Matrix.FindRoadShape(2_g, 3_g).empty());

  // Reading the crossings again has to leave the graph alone, since pairs already adjacent are
  // skipped.
  e.LoadCrossings();
  EXPECT_EQ(e.Matrix.EdgeCount(), 2u);
}

TEST(RegionLoadingTest, CrossingFileMissingFailsButKeepsTheRegions) {
  World w;
  w.Region(2).Point(1, 1);
  w.Region(5).Point(2, 1);
  w.Data.Crossing(2, 1_l, 5, 1_l);
  MapEngine& e = w.Start({2, 5});
  const auto crossings = ReadBytes(w.Dir / "atkelok.dat");
  fs::remove(w.Dir / "atkelok.dat");
  // A missing crossing file is thrown as a DataError, unlike a fault in a region's own file, for
  // which the load returns false.
  try {
    e.LoadShownRegions();
    ADD_FAILURE() << "no failure";
  } catch (const DataError& error) {
    EXPECT_EQ(error.Kind, DataErrorKind::Missing);
  }
  // The crossings come after the regions, so both are complete by then, and calling LoadCrossings
  // alone is enough to make up for the failure.
  EXPECT_TRUE(e.Region(5).Loaded);
  EXPECT_EQ(e.PointCount, 2);
  WriteBytes(w.Dir / "atkelok.dat", crossings);
  e.LoadCrossings();
  EXPECT_TRUE(e.Matrix.AreAdjacent(1_g, 2_g));
  EXPECT_EQ(e.Matrix.EdgeCount(), 1u);
}

TEST(RegionLoadingTest, RoadNumbersComeFromTheRoadNumberFile) {
  World w;
  for (MapUnit i = 1; i <= 4; ++i) w.Region(2).Point(i, 1);
  w.Region(2).Road(1_l, 2_l, 5, 2);  // RoadNameIndex 255
  w.Region(2).Road(1_l, 3_l, 5, 2, "M0");
  w.Region(2).Road(1_l, 4_l, 5, 2, "Ős1");
  MapEngine& e = w.Start({2});
  // Makes sure that the builder stored the mark for "no number", so the empty name below comes
  // from that mark and not from an empty record.
  ASSERT_EQ(w.Region(2).Roads[0].RoadNameIndex, NoRoadName);
  ASSERT_TRUE(e.LoadShownRegions());
  // Called for its effect on Neighbours; the points it returns are not needed.
  NeighboursOf(e.Matrix, 1_g);
  ASSERT_EQ(e.Matrix.Neighbours.Count(), 3u);
  EXPECT_EQ(e.Matrix.Neighbours.Slot(1).Name, "");
  EXPECT_EQ(e.Matrix.Neighbours.Slot(2).Name, "M0");
  EXPECT_EQ(e.Matrix.Neighbours.Slot(3).Name, "\xD5s1");
}

TEST(RegionLoadingTest, ShapePointsAndLengthsEnterTheGraph) {
  World w;
  w.Region(2).Point(1, 1);
  w.Region(2).Point(9, 1);
  // Both figures are 0 and there is no number, so the length and the name expected below have to
  // be supplied by the load.
  w.Region(2).Road(1_l, 2_l, 0, 0, "", {{3, 2}, {6, 2}});
  MapEngine& e = w.Start({2});
  ASSERT_TRUE(e.LoadShownRegions());
  // Asked for against the stored direction. The points still come in stored order, from point 1's
  // end, and Forward, set by this call, tells the caller to walk them backwards.
  const ShapeList shape = e.Matrix.FindRoadShape(2_g, 1_g);
  EXPECT_FALSE(e.Matrix.Forward);
  ASSERT_EQ(shape.size(), 2u);
  EXPECT_EQ(shape[0], (ShapePointRecord{3, 2}));
  NeighboursOf(e.Matrix, 1_g);
  // The stored length of 0 is replaced. The straight line from (1, 1) to (9, 1) would give 8; the
  // expected value is larger because the road runs through its shape points.
  EXPECT_EQ(e.Matrix.Neighbours.Slot(1).Length, 10);
  EXPECT_EQ(e.Matrix.Neighbours.Slot(1).Name, "F\xF6ld");
}

TEST(RegionLoadingTest, GaugesMoveEvery200RecordsAndLabelsNameTheRegion) {
  World w;
  w.Region(2).Point(1, 1);
  w.Region(2).Point(2, 1);
  // All of these roads join the same two points, and each remains an edge of its own; only
  // crossings are left out when the points are already joined.
  for (int i = 0; i < 2000; ++i) w.Region(2).Road(1_l, 2_l, 5, 2);
  for (MapUnit i = 0; i < 2000; ++i) w.Region(5).Point(i, 1);
  MapEngine& e = w.Start({2});
  RecordingEngineWindow& window = e.HeadlessWindow;
  // Two points and 2000 roads. Has to be asked before loading, as only regions that are shown and
  // not yet loaded count.
  EXPECT_EQ(e.CountRecordsToLoad(), 2002);
  ASSERT_TRUE(e.LoadShownRegions());
  // With an empty name the label check below could not tell whether the region was named.
  ASSERT_FALSE(e.Region(2).Name.empty());
  EXPECT_EQ(window.Labels, (std::vector<std::string>{Texts().TxtLoadingNames + e.Region(2).Name}));
  EXPECT_EQ(window.Rajzol.Max, 2000);
  EXPECT_EQ(window.Rajzol.Progress, 2000);
  // 2002 records are ten full steps of 200, and the 2 left over move nothing.
  EXPECT_EQ(window.Tolt.Progress, 2000);
  EXPECT_EQ(window.Cursor, CursorShape::Default);
  EXPECT_EQ(e.GaugeStep, 200);
  EXPECT_EQ(e.Matrix.EdgeCount(), 2000u);

  e.Region(5).Shown = true;
  // Region 2 is loaded by now and no longer counts, which leaves region 5's 2000 points.
  EXPECT_EQ(e.CountRecordsToLoad(), 2000);
  ASSERT_TRUE(e.LoadAddedRegions());
  EXPECT_EQ(window.Labels.back(), Texts().TxtLoadingNames + e.Region(5).Name);
  EXPECT_EQ(window.Tolt.Max, 2000);
  EXPECT_EQ(window.Tolt.Progress, 2000);
  EXPECT_FALSE(window.GaugesShown);
  EXPECT_EQ(window.Cursor, CursorShape::Default);
  EXPECT_EQ(e.CountRecordsToLoad(), 0);
}

TEST(RegionLoadingTest, CountRecordsToLoadIs10000WhenAFileIsMissing) {
  World w;
  w.Region(2).Point(1, 1);
  MapEngine& e = w.Start({2, 5});
  // Region 5 has files without records, so it adds 0 to region 2's single point.
  EXPECT_EQ(e.CountRecordsToLoad(), 1);
  fs::remove(w.Dir / RegionFileNames(5)[RoadsFile]);
  // The fixed figure replaces the whole sum, region 2's point included, and the missing file
  // causes no exception here.
  EXPECT_EQ(e.CountRecordsToLoad(), 10000);
}

TEST(RegionLoadingTest, CentreBecomesGlobalOrFallsBackToPointOne) {
  struct Case {
    const char* Edge;
    int CentreRegion;
    uint32_t CentrePoint;
    uint32_t ExpectedPoint;
    int ExpectedRegion;
  };
  // Region 2 has points 1 to 3 and region 5 has 4 and 5, so local point 2 of region 5 becomes 3 +
  // 2 = 5. Local point 3 of region 5 would be 6, which does not exist, so the centre falls back to
  // point 1 and its region 2.
  const std::vector<Case> cases = {
      {"centre in the second loaded region", 5, 2, 5, 5},
      {"centre in the first loaded region", 2, 3, 3, 2},
      {"centre region not loaded", 3, 1, 1, 2},
      {"centre point beyond its region", 5, 3, 1, 2},
      {"centre point 0", 2, 0, 1, 2},
  };
  for (const Case& c : cases) {
    World w;
    for (MapUnit i = 1; i <= 3; ++i) w.Region(2).Point(i, 1);
    for (MapUnit i = 1; i <= 2; ++i) w.Region(5).Point(i, 1);
    MapEngine& e = w.Start({2, 5});
    // CentreRegion is both input and result: the load reads it together with ConfigCentre and
    // overwrites it when it falls back.
    e.CentreRegion = c.CentreRegion;
    e.ConfigCentre = LocalPoint(static_cast<uint16_t>(c.CentrePoint));
    ASSERT_TRUE(e.LoadShownRegions()) << c.Edge;
    EXPECT_EQ(e.CentrePoint, c.ExpectedPoint) << c.Edge;
    EXPECT_EQ(e.CentreRegion, c.ExpectedRegion) << c.Edge;
  }
}

TEST(RegionLoadingTest, PointNumbersStayBelow31100) {
  // Region 2 already holds 2 points, so 31097 more end at 31099, the highest number allowed, while
  // 31098 would reach 31100.
  for (int n : {31097, 31098}) {
    World w;
    w.Region(2).Point(1, 1);
    w.Region(2).Point(2, 1);
    for (int i = 0; i < n; ++i) w.Region(5).Point(static_cast<MapUnit>(i % 1000), 1);
    MapEngine& e = w.Start({2, 5});
    const bool fits = n == 31097;
    EXPECT_EQ(e.LoadShownRegions(), fits) << n;
    EXPECT_EQ(e.Region(5).Loaded, fits) << n;
    // A region that does not fit is refused whole; region 2 stays loaded with its 2 points.
    EXPECT_EQ(e.PointCount, fits ? 31099 : 2) << n;
  }
}

// Region 2 loads at start-up; region 5, added later, has a file broken. Region 5's last records
// are each needed: its last point ends a road, its last settlement, variant, road number and
// shape point are used, and each of its name indexes' last records names a point.
struct FaultCase {
  const char* Edge;
  std::function<void(World&)> Break;
};

fs::path FileOf(World& w, int file) { return w.Dir / RegionFileNames(5)[static_cast<size_t>(file)]; }
// Leaves every record whole but the last. The file must not be empty, because its size is unsigned
// and 0 - 1 would wrap round.
void CutLastByte(const fs::path& file) { TruncateFile(file, fs::file_size(file) - 1); }
// Rewrites region 5's files after a change to its records.
std::function<void(World&)> Change(std::function<void(RegionBuilder&)> change) {
  // Captures the change by value, since the returned function runs long after the parameter is
  // gone. It alters the builder as well as the files, so writing the builder's data again would
  // not bring the good files back.
  return [change](World& w) {
    change(w.Region(5));
    w.Region(5).Write(w.Dir.Path());
  };
}

// The test gives region 5 three points, two settlements, two variants, two roads and two shape
// points. So road end 4, settlement 2, alias 30002 (settlement 2 again) and variant 2 each lie
// just past the last valid one. FirstShape 1 asks for shape points 1 and 2 where only 0 and 1
// exist.
const std::vector<FaultCase> FaultCases = {
    {"points file missing", [](World& w) { fs::remove(FileOf(w, PointsFile)); }},
    {"settlements file missing", [](World& w) { fs::remove(FileOf(w, SettlementsFile)); }},
    {"variants file missing", [](World& w) { fs::remove(FileOf(w, VariantsFile)); }},
    {"roads file missing", [](World& w) { fs::remove(FileOf(w, RoadsFile)); }},
    {"road numbers file missing", [](World& w) { fs::remove(FileOf(w, RoadNamesFile)); }},
    {"shape points file missing", [](World& w) { fs::remove(FileOf(w, ShapesFile)); }},
    {"current name index missing", [](World& w) { fs::remove(w.Dir / NameIndexFileName(5, 'H')); }},
    {"native name index missing", [](World& w) { fs::remove(w.Dir / NameIndexFileName(5, 'R')); }},
    {"points file cut in its last record", [](World& w) { CutLastByte(FileOf(w, PointsFile)); }},
    {"settlements file cut", [](World& w) { CutLastByte(FileOf(w, SettlementsFile)); }},
    {"variants file cut", [](World& w) { CutLastByte(FileOf(w, VariantsFile)); }},
    {"shape points file cut", [](World& w) { CutLastByte(FileOf(w, ShapesFile)); }},
    {"current name index cut", [](World& w) { CutLastByte(w.Dir / NameIndexFileName(5, 'H')); }},
    {"native name index cut", [](World& w) { CutLastByte(w.Dir / NameIndexFileName(5, 'R')); }},
    {"road end beyond the region", Change([](RegionBuilder& r) { r.Roads[1].To = 4_l; })},
    {"road end 0", Change([](RegionBuilder& r) { r.Roads[0].From = 0_l; })},
    {"shape points beyond their file", Change([](RegionBuilder& r) { r.Roads[1].FirstShape = 1; })},
    {"settlement beyond its file", Change([](RegionBuilder& r) { r.Points[2].SettlementRef = 2; })},
    {"alias of a settlement beyond its file", Change([](RegionBuilder& r) { r.Points[2].SettlementRef = 30002; })},
    {"name beyond its index", Change([](RegionBuilder& r) { r.Settlements[1].NameRef = 2; })},
    {"variant beyond its file", Change([](RegionBuilder& r) { r.Settlements[0].NameRef = 2; })},
    // Read as two variants, the region's languages, neither of them the wanted Hungarian one:
    // nothing tells whether the native variant is this settlement's.
    {"more names than languages, none in the wanted one", Change([](RegionBuilder& r) {
       r.Settlements[0].NameCount = 3;
       r.Variants[1].LanguageLetter = 'G';
     })},
};

TEST(RegionLoadingTest, FailedLoadLeavesNumberingAndGraphAsBeforeAndRetryWorks) {
  for (const FaultCase& c : FaultCases) {
    SCOPED_TRACE(c.Edge);
    World w;
    RegionBuilder& r2 = w.Region(2);
    const LocalPoint budapest = r2.Settlement(10, 10, {{'H', "Budapest"}}, OfClass(4));
    r2.Point(20, 10);
    r2.Alias(budapest, 11, 10);
    r2.Road(1_l, 2_l, 30, 4, "M1");
    RegionBuilder& r5 = w.Region(5);
    r5.Settlement(100, 100, {{'R', "Alba Iulia"}, {'H', "Gyulafehérvár"}}, OfClass(3));
    r5.Settlement(200, 100, {{'R', "Zalău"}}, OfClass(2));
    r5.Point(300, 100);
    r5.Road(1_l, 2_l, 0, 2, "DN1");
    r5.Road(2_l, 3_l, 12, 1, "DJ107", {{250, 90}, {260, 95}});
    w.Data.Crossing(2, 1_l, 5, 1_l, 3);
    MapEngine& e = w.Start({2});
    // Hungarian for region 5, set before it loads; "Zalău" has no Hungarian name and so tests the
    // native fallback too.
    e.Region(5).CurrentLanguage = 2;
    ASSERT_TRUE(e.LoadShownRegions());
    ASSERT_EQ(e.Matrix.EdgeCount(), 1u);

    std::map<fs::path, std::vector<uint8_t>> saved;
    // Keeps the bytes of every file, because some faults also change the builder and it could no
    // longer write the good data.
    for (const auto& entry : fs::directory_iterator(w.Dir.Path())) saved[entry.path()] = ReadBytes(entry.path());
    c.Break(w);
    e.Region(5).Shown = true;
    EXPECT_FALSE(e.LoadAddedRegions());
    EXPECT_FALSE(e.Region(5).Loaded);
    EXPECT_EQ(e.Region(5).Base, NoneWord);
    // Base and Last must return to the values of a region never loaded, or RegionOfPoint and the
    // next numbering could count points that are not there.
    EXPECT_EQ(e.Region(5).Last, 0);
    EXPECT_EQ(e.PointCount, 3);
    EXPECT_EQ(e.Matrix.EdgeCount(), 1u);
    EXPECT_EQ(e.Matrix.CheckGraph(), std::nullopt);
    // Numbers 4 to 6 are those region 5 would have had. Edges left on them would attach to
    // whatever is loaded there next.
    for (GlobalPoint p{4}; p <= 6; ++p) EXPECT_TRUE(NeighboursOf(e.Matrix, p).empty()) << p;
    EXPECT_EQ(NeighboursOf(e.Matrix, 1_g), (std::vector<GlobalPoint>{2_g}));

    for (const auto& [path, bytes] : saved) WriteBytes(path, bytes);
    // The same engine tries again with the files restored, so any remains of the failed load would
    // show up in the numbers and edges below.
    ASSERT_TRUE(e.LoadAddedRegions());
    EXPECT_EQ(e.Region(5).Base, 3);
    EXPECT_EQ(e.Region(5).Last, 6);
    EXPECT_EQ(e.PointCount, 6);
    EXPECT_EQ(e.Points[4].Name, "Gyulafeh\xE9rv\xE1r");
    EXPECT_EQ(e.Points[5].Name, "Zal\xE3u:R");
    EXPECT_EQ(e.Points[6].X, 300);
    // Region 2's road, region 5's two roads and the crossing between the regions.
    EXPECT_EQ(e.Matrix.EdgeCount(), 4u);
    // The road that starts at point 5 is listed before the one that ends there, although the
    // latter was stored first.
    EXPECT_EQ(NeighboursOf(e.Matrix, 5_g), (std::vector<GlobalPoint>{6_g, 4_g}));
    EXPECT_EQ(NeighboursOf(e.Matrix, 1_g), (std::vector<GlobalPoint>{2_g, 4_g}));
    EXPECT_EQ(e.Matrix.FindRoadShape(6_g, 5_g).size(), 2u);
    EXPECT_EQ(e.Matrix.CheckGraph(), std::nullopt);
  }
}

// A bad record whose loss leaves the map right is skipped; the region loads whole otherwise.
TEST(RegionLoadingTest, ARecordThatCanBeLeftOutDoesNotFailTheRegion) {
  struct Case {
    const char* Edge;
    std::function<void(World&)> Break;
    // The two numbers are looked up by neighbour, so the order in which the roads are listed does
    // not matter.
    std::array<std::string, 2> Numbers;  // of region 5's roads from its point 1 to points 2 and 3
  };
  const std::vector<Case> cases = {
      {"nothing broken", [](World&) {}, {"DN1", "DJ107"}},
      {"road number beyond its file", Change([](RegionBuilder& r) { r.Roads[0].RoadNameIndex = 2; }), {"", "DJ107"}},
      {"road-number file cut in its last record", [](World& w) { CutLastByte(FileOf(w, RoadNamesFile)); }, {"DN1", ""}},
      {"more road numbers than the table holds: the first 256 are read",
       Change([](RegionBuilder& r) {
         // Enlarged to 300 records, more than can be addressed. 254 is the highest usable index,
         // as 255 means that a road has no number.
         r.RoadNames.resize(300);
         r.RoadNames[254].Number = "E60";
         r.Roads[0].RoadNameIndex = 254;
       }),
       {"E60", "DJ107"}},
      {"more names than languages with the wanted one among them",
       Change([](RegionBuilder& r) { r.Settlements[0].NameCount = 3; }),
       {"DN1", "DJ107"}},
      {"a crossing to a point beyond its region",
       [](World& w) {
         // Region 5 has three points, so 4 is the first beyond it. Crossings belong to the whole
         // data set, which is why all of it is written again.
         w.Data.Crossing(2, 1_l, 5, 4_l);
         w.Data.Write(w.Dir.Path());
       },
       {"DN1", "DJ107"}},
      {"a crossing from point 0",
       [](World& w) {
         w.Data.Crossing(5, 2_l, 2, 0_l);
         w.Data.Write(w.Dir.Path());
       },
       {"DN1", "DJ107"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Edge);
    World w;
    w.Region(2).Settlement(10, 10, {{'H', "Budapest"}}, OfClass(4));
    w.Region(2).Point(20, 10);
    w.Region(2).Road(1_l, 2_l, 30, 4, "M1");
    RegionBuilder& r5 = w.Region(5);
    r5.Settlement(100, 100, {{'R', "Alba Iulia"}, {'H', "Gyulafehérvár"}}, OfClass(3));
    r5.Settlement(200, 100, {{'R', "Zalău"}}, OfClass(2));
    r5.Point(300, 100);
    r5.Road(1_l, 2_l, 0, 2, "DN1");
    // Starts at point 1, like the road before it, so the neighbours of that one point show both
    // road numbers.
    r5.Road(1_l, 3_l, 12, 2, "DJ107");
    w.Data.Crossing(2, 1_l, 5, 1_l, 3);
    MapEngine& e = w.Start({2, 5});
    e.Region(5).CurrentLanguage = 2;
    c.Break(w);
    bool loaded = false;
    // LoadShownRegions can throw as well as return false. loaded starts out false, so after an
    // exception the case counts as not loaded.
    EXPECT_NO_THROW(loaded = e.LoadShownRegions());
    if (!loaded) {
      ADD_FAILURE() << "not loaded";
      // Goes on to the next case; an ASSERT would end the test and hide the results of those that
      // follow.
      continue;
    }
    EXPECT_TRUE(e.Region(5).Loaded);
    EXPECT_EQ(e.Region(5).Base, 2);
    EXPECT_EQ(e.Region(5).Last, 5);
    EXPECT_EQ(e.Points[3].Name, "Gyulafeh\xE9rv\xE1r");
    EXPECT_EQ(e.Points[4].Name, "Zal\xE3u:R");
    // Region 2's road, region 5's two and the one good crossing.
    EXPECT_EQ(e.Matrix.EdgeCount(), 4u);
    // Global 3 is region 5's point 1, as its Base is 2; its points 2 and 3 are 4 and 5 in the map
    // below, and 1 is reached by the crossing, which has no number.
    NeighboursOf(e.Matrix, 3_g);
    std::map<GlobalPoint, std::string> numbers;
    for (size_t i = 1; i <= e.Matrix.Neighbours.Count(); ++i)
      numbers[e.Matrix.Neighbours.Slot(i).Point] = e.Matrix.Neighbours.Slot(i).Name;
    EXPECT_EQ(numbers, (std::map<GlobalPoint, std::string>{{1_g, ""}, {4_g, c.Numbers[0]}, {5_g, c.Numbers[1]}}));
  }
}

TEST(RegionLoadingTest, AFailedLoadKeepsWhatWentWrong) {
  struct Case {
    const char* Edge;
    std::function<void(World&)> Break;
    // The names of region 5's files begin with "2_", not with the region's number.
    std::string File;
    // Counted from 0, or -1 when the fault concerns the file as a whole. The file and record are
    // those that could not be used: a point referring to settlement 7 is reported as record 7 of
    // the settlements file, not as a fault of the points file.
    int64_t Record;
    DataErrorKind Kind;
  };
  const std::vector<Case> cases = {
      {"points file missing", [](World& w) { fs::remove(FileOf(w, PointsFile)); }, "2_pontok.dat", -1,
       DataErrorKind::Missing},
      {"settlement beyond its file", Change([](RegionBuilder& r) { r.Points[1].SettlementRef = 7; }), "2_telep.dat", 7,
       DataErrorKind::Truncated},
      {"no names at all", Change([](RegionBuilder& r) { r.Settlements[1].NameCount = 0; }), "2_telep.dat", 1,
       DataErrorKind::OutOfRange},
      {"road end beyond the region", Change([](RegionBuilder& r) { r.Roads[0].To = 9_l; }), "2_utak.dat", 0,
       DataErrorKind::OutOfRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Edge);
    World w;
    RegionBuilder& r5 = w.Region(5);
    r5.Settlement(100, 100, {{'R', "Alba Iulia"}, {'H', "Gyulafehérvár"}});
    r5.Settlement(200, 100, {{'R', "Zalău"}, {'H', "Zilah"}});
    r5.Road(1_l, 2_l, 0, 2, "DN1");
    MapEngine& e = w.Start({5});
    c.Break(w);
    ASSERT_FALSE(e.LoadShownRegions());
    ASSERT_TRUE(e.LoadError.has_value());
    EXPECT_EQ(e.LoadError->File, c.File);
    EXPECT_EQ(e.LoadError->Record, c.Record);
    EXPECT_EQ(e.LoadError->Kind, c.Kind);
    // Minimum above maximum marks an empty extent, so no position can fall inside it.
    EXPECT_GT(e.Region(5).PointsMinX, e.Region(5).PointsMaxX) << "a region not loaded has no extent";
  }
}

TEST(RegionLoadingTest, FailedStartUpLoadStopsAtTheFailingRegionAndRetryNumbersAfresh) {
  World w;
  w.Region(2).Point(1, 1);
  w.Region(5).Point(2, 1);
  w.Region(5).Point(3, 1);
  w.Region(5).Road(1_l, 2_l, 5, 2);
  w.Region(6).Point(4, 1);
  MapEngine& e = w.Start({2, 5, 6});
  const fs::path points = w.Dir / RegionFileNames(5)[PointsFile];
  // Kept so that the same engine can load again from the undamaged file.
  const auto bytes = ReadBytes(points);
  CutLastByte(points);  // the road's end 2 now lies outside the region
  EXPECT_FALSE(e.LoadShownRegions());
  EXPECT_TRUE(e.Region(2).Loaded);
  EXPECT_FALSE(e.Region(5).Loaded);
  // Region 6 has nothing wrong with it, but the load stops at the first failure and does not go on
  // to it.
  EXPECT_FALSE(e.Region(6).Loaded);
  EXPECT_EQ(e.Region(6).Base, NoneWord);
  // Region 2, loaded before the failure, keeps its point.
  EXPECT_EQ(e.PointCount, 1);
  EXPECT_EQ(e.Matrix.EdgeCount(), 0u);

  WriteBytes(points, bytes);
  // Takes up the regions still missing and numbers them on from region 2's single point: region 5
  // gets 2 and 3, region 6 gets 4.
  ASSERT_TRUE(e.LoadAddedRegions());
  EXPECT_EQ(e.Region(5).Base, 1);
  EXPECT_EQ(e.Region(5).Last, 3);
  EXPECT_EQ(e.Region(6).Base, 3);
  EXPECT_EQ(e.Region(6).Last, 4);
  // Region 6's point is the one with x = 4, so this shows that it came after region 5 and
  // overwrote none of its points.
  EXPECT_EQ(e.Points[4].X, 4);
  EXPECT_EQ(e.Matrix.EdgeCount(), 1u);
  EXPECT_TRUE(e.Matrix.AreAdjacent(2_g, 3_g));
}

}  // namespace
