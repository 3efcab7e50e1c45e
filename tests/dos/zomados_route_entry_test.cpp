// Entering two places of different regions on the bundled sample data: zomados itself, headless,
// from the map through the place-name entry to a computed route; and the same two places routed
// in-process, the legs checked against the crossings and the roads of their regions.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "dos/core/crossing_graph.h"
#include "dos/core/data_files_init.h"
#include "dos/core/master_collation.h"
#include "dos/core/master_index_browser.h"
#include "dos/core/region_route.h"
#include "dos/core/startup_files.h"
#include "dos/screen_areas.h"
#include "dos/screens/key_bars.h"
#include "engine/datafiles/road_record.h"
#include "platform/dos/palette.h"
#include "platform/dos/png_file.h"
#include "tests/dos/name_fixture.h"
#include "tests/dos/sample_run.h"
#include "tests/fixtures/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Palette numbers of an indexed dump, by matching each pixel's colour; 0 and 8 show the same, read
// as 8.
Framebuffer Indices(const PngRgb& png) {
  Framebuffer frame;
  for (int y = 0; y <= MaxY; ++y)
    for (int x = 0; x <= MaxX; ++x) {
      const uint8_t* p = &png.Rgb[(static_cast<size_t>(y) * png.Width + static_cast<size_t>(x)) * 3];
      for (int c = ColourCount - 1; c >= 0; --c)
        if (StandardPalette[c] == Rgb{p[0], p[1], p[2]}) {
          frame.Set(x, y, static_cast<uint8_t>(c));
          break;
        }
    }
  return frame;
}

TEST(ZomadosRouteEntry, TwoPlacesInDifferentRegionsReachAComputedRoute) {
  TempDir dir;
  CopySampleData(dir.Path());
  std::ofstream(dir / "zoma3.ini", std::ios::binary) << "2111111";
  fs::create_directory(dir / "dumps");
  // Győr lies in Dunántúl (region 2), Debrecen in the Alföld (region 3). Were no route found,
  // the note would take the last Esc and the run would end with the script used up (code 3);
  // with the route, Esc leaves the route list to the whole map, where Esc ends the run.
  std::ofstream(dir / "script.txt") << "key Space\nwait\nkey Enter\nwait\ntype győr\nwait\ndump from.png\n"
                                       "key Enter\ntype debrecen\nwait\ndump to.png\nkey Enter\nwait\n"
                                       "key Esc\nwait\ndump after.png\nkey Esc\n";
  const std::string command = "cd '" + dir.Path().string() + "' && ZOMADOS_SCRIPT=script.txt ZOMADOS_DUMPS=dumps '" +
                              ZOMADOS_EXECUTABLE + "' >out.txt 2>err.txt";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << ReadFile(dir / "err.txt");
  EXPECT_EQ(ReadFile(dir / "zoma3.ini"), "2111111");

  InstallExtendedFont();  // the glyphs of the names' national letters, to compare with
  const UiColourTable colours;
  const int listX = ListBoxRect.X1 + 8, listY = ListBoxRect.Y1 + 5;
  const auto from = ReadPngRgb(dir / "dumps" / "from.png");
  ASSERT_TRUE(from.has_value());
  EXPECT_TRUE(FrameShowsText(Indices(*from), listX, listY, PlaceNames::Data("Győr"), colours.FieldTextColour));
  const auto to = ReadPngRgb(dir / "dumps" / "to.png");
  ASSERT_TRUE(to.has_value());
  const Framebuffer entry = Indices(*to);
  EXPECT_TRUE(FrameShowsText(entry, listX, listY, "Debrecen", colours.FieldTextColour));
  EXPECT_TRUE(FrameShowsText(entry, InputRowRect(1).X1 + 5, InputRowRect(1).Y1 + 4, PlaceNames::Data("Honnan : Győr"),
                             colours.FieldTextColour));
  const auto after = ReadPngRgb(dir / "dumps" / "after.png");
  ASSERT_TRUE(after.has_value());
  EXPECT_TRUE(
      FrameShowsText(Indices(*after), 10, MaxY - 8, KeyBarTextsOf(KeyBar::Map, 2)->Bottom, colours.KeyBarColour))
      << "back on the whole map";
}

// The settlement record and region of the first enabled name that `name` begins.
std::pair<uint16_t, uint8_t> FindPlace(DosState& state, const std::string& name) {
  MasterIndexBrowser master(state);
  const int64_t found = master.FindNamePrefix(master.MasterLetterStart(static_cast<uint8_t>(name[0])), name);
  EXPECT_NE(found, NoMasterRecord) << name;
  master.Seek(static_cast<size_t>(found));
  MasterIndexRecord record;
  EXPECT_TRUE(master.ReadMasterRecord(record));
  const DosNameRecord stored = master.ReadName(record);
  EXPECT_EQ(CompareNames(state.AlphabetTable[0], stored.Name, name), 0) << stored.Name;
  return {stored.Settlement, master.FoundRegion};
}

TEST(ZomadosRouteEntry, TheSampleRouteRunsLegByLegOverCrossingsAndRoads) {
  DosState state;
  DataFilesInit(state, ZOMA_SAMPLE_DATA_DIR);
  ResetRoadRange(state);
  LoadStartupFiles(state);
  state.RegionEnabled = {0, 1, 1, 1, 1, 1, 1};
  const auto [start, startRegion] = FindPlace(state, PlaceNames::Data("győr"));
  const auto [destination, destinationRegion] = FindPlace(state, "debrecen");
  ASSERT_EQ(startRegion, 2);
  ASSERT_EQ(destinationRegion, 3);
  state.StartRegion = startRegion;
  state.DestinationRegion = destinationRegion;
  const auto startPoint = SettlementPoint(state, startRegion, start);
  const auto destinationPoint = SettlementPoint(state, destinationRegion, destination);
  ASSERT_TRUE(startPoint && destinationPoint);
  ASSERT_EQ(RouteAcrossRegions(state, *startPoint, *destinationPoint), CrossRouteOutcome::Found);

  const RouteTables& route = state.Route;
  ASSERT_GE(route.LegCount, 2);
  EXPECT_EQ(route.LegRegions[1], 2);
  EXPECT_EQ(route.LegRegions[route.LegCount], 3);
  EXPECT_EQ(route.RoutePoints[1], *startPoint);
  EXPECT_EQ(route.RoutePoints[route.RoutePointCount], *destinationPoint);
  size_t first = 1, total = 0;
  for (size_t j = 1; j <= route.LegCount; ++j) {
    SCOPED_TRACE("leg " + std::to_string(j));
    const uint8_t region = route.LegRegions[j];
    const size_t last = first + route.LegPointCounts[j] - 1;
    total += route.LegPointCounts[j];
    std::set<std::pair<LocalPoint, LocalPoint>> roads;
    for (const RoadRecord& r : ReadRecordFile<RoadRecord>(state.Dir, state.RegionDescriptor[region].RoadFile))
      roads.insert(std::minmax(r.From, r.To));
    for (size_t k = first; k < last; ++k)
      EXPECT_TRUE(roads.count(std::minmax(route.RoutePoints[k], route.RoutePoints[k + 1])))
          << "no road " << route.RoutePoints[k] << " - " << route.RoutePoints[k + 1];
    if (j < route.LegCount) {  // this leg's exit and the next one's entry: the two sides of a crossing
      const uint8_t next = route.LegRegions[j + 1];
      const LocalPoint exit = route.RoutePoints[last], entry = route.RoutePoints[last + 1];
      bool crossing = false;
      for (size_t k = 1; k <= state.CrossingCount; ++k) {
        const CrossingRecord& c = state.CrossingTable[k];
        crossing |= (c.RegionA == region && c.PointA == exit && c.RegionB == next && c.PointB == entry) ||
                    (c.RegionB == region && c.PointB == exit && c.RegionA == next && c.PointA == entry);
      }
      EXPECT_TRUE(crossing) << "region " << int{region} << " point " << exit << " -> region " << int{next} << " point "
                            << entry;
    }
    first = last + 1;
  }
  EXPECT_EQ(total, route.RoutePointCount);
}

}  // namespace
