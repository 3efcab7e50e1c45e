// The route entry's steps after the two places are chosen: asking again, the not-on-the-map
// note, and the route inside one region into the route tables and the fitted map.
#include "dos/main_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dos/core/data_files_init.h"
#include "dos/dos_program.h"
#include "dos/screen_areas.h"
#include "engine/datafiles/record_file.h"
#include "tests/dos/dos_fixture.h"
#include "tests/dos/scripted_screen.h"
#include "tests/fixtures/point_numbers.h"
#include "tools/dataset/data_set_builder.h"

namespace {

class ChosenRouteTest : public ScriptedScreenTest {
 protected:
  void SetUp() override {
    ScriptedScreenTest::SetUp();
    DataSetBuilder set;
    RegionBuilder& r = set.Region(2);
    const LocalPoint a = r.Settlement(1000, 1000, {{'H', "Abda"}});
    const LocalPoint p = r.Point(1500, 1000);
    const LocalPoint b = r.Settlement(2000, 1200, {{'H', "Bak"}});
    r.Settlement(9000, 9000, {{'H', "Cece"}});  // no road
    r.Road(b, p, 50, 2);
    r.Road(p, a, 60, 3);
    set.Region(3).Settlement(5000, 5000, {{'H', "Dad"}});
    set.Write(Files.Dir.Path());
    DataFilesInit(Program.State, Files.Dir.Path());
    Program.State.RegionEnabled = {0, 0, 1, 1, 0, 0, 0};
    Program.View.MapViewport = RightHalfMapViewport();
  }
  // Settlement records: 0 Abda, 1 Bak, 2 Cece in region 2; 0 Dad in region 3.
  ChosenRouteOutcome Choose(int startRegion, int start, int destinationRegion, int destination) {
    Program.State.StartRegion = static_cast<uint8_t>(startRegion);
    Program.State.DestinationRegion = static_cast<uint8_t>(destinationRegion);
    return ComputeChosenRoute(Program, {start, destination, 2});
  }

  DosFixture Files;
  DosProgram Program;
};

TEST_F(ChosenRouteTest, TheSameSettlementTwiceIsAskedAgainWithoutANote) {
  Play("");  // a note would wait for a key the script does not give
  EXPECT_EQ(Choose(2, 1, 2, 1), ChosenRouteOutcome::AskAgain);
  EXPECT_EQ(CountIn(Screen(), 0, 0, 0, MaxX, MaxY), ScreenWidth * ScreenHeight) << "something was drawn";
}

TEST_F(ChosenRouteTest, PlacesNoRouteReachesGiveTheNoteAndAreAskedAgain) {
  struct Case {
    const char* Name;
    int StartRegion, Start, DestinationRegion, Destination;
  };
  const std::vector<Case> cases = {
      {"no road reaches the destination", 2, 0, 2, 2},
      {"the same record number in two regions: two places, no crossing yet", 2, 0, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    InitGraph();
    Play("dump note.png\nkey Enter");  // the note waits for this key
    EXPECT_EQ(Choose(c.StartRegion, c.Start, c.DestinationRegion, c.Destination), ChosenRouteOutcome::AskAgain);
    const Framebuffer& note = Played().Dumps().at(0).Pixels;
    EXPECT_GT(CountIn(note, Program.Colours.UiColours.FieldTextColour, NoteLineRect.X1, NoteLineRect.Y1,
                      NoteLineRect.X2, NoteLineRect.Y2),
              100);
  }
}

TEST_F(ChosenRouteTest, APlaceBeyondItsRegionsPointFileGivesTheNote) {
  std::vector<SettlementRecord> settlements = ReadRecordFile<SettlementRecord>(Files.Dir.Path(), "h1_telep.dat");
  settlements[1].PointIndex = 5;  // the region has 5 points, 1..5, PointIndex 0..4
  WriteRecordFile(Files.Dir.Path(), "h1_telep.dat", settlements);
  Play("dump note.png\nkey Esc");
  EXPECT_EQ(Choose(2, 0, 2, 1), ChosenRouteOutcome::AskAgain);
  ASSERT_EQ(Played().Dumps().size(), 1u);  // the note waited for the key
  EXPECT_GT(CountIn(Played().Dumps()[0].Pixels, Program.Colours.UiColours.FieldTextColour, NoteLineRect.X1,
                    NoteLineRect.Y1, NoteLineRect.X2, NoteLineRect.Y2),
            100);
  EXPECT_EQ(Program.State.Route.LegCount, 0);
}

TEST_F(ChosenRouteTest, ARouteInsideOneRegionFillsTheRouteTablesAndFitsTheMap) {
  Play("");
  Program.State.CurrentRegion = 3;
  EXPECT_EQ(Choose(2, 1, 2, 0), ChosenRouteOutcome::Found);
  const RouteTables& route = Program.State.Route;
  EXPECT_EQ(route.LegCount, 1);
  EXPECT_EQ(route.LegRegions[1], 2);
  EXPECT_EQ(route.RoutePointCount, 3);
  EXPECT_EQ(route.LegPointCounts[1], 3);
  EXPECT_EQ(std::vector<LocalPoint>(route.RoutePoints.begin() + 1, route.RoutePoints.begin() + 4),
            (std::vector<LocalPoint>{3_l, 2_l, 1_l}));  // from Bak through the plain point to Abda
  EXPECT_EQ(Program.State.CurrentRegion, 2);
  EXPECT_EQ(CountIn(Screen(), 0, NoteLineRect.X1, NoteLineRect.Y1, NoteLineRect.X2, NoteLineRect.Y2),
            (NoteLineRect.X2 - NoteLineRect.X1 + 1) * (NoteLineRect.Y2 - NoteLineRect.Y1 + 1))
      << "the wait note is left over the route list";
  const WorldRectangle& w = Program.View.WorldRect;
  EXPECT_LE(w.X1, 1000 - 40);
  EXPECT_GE(w.X2, 2000 + 40);
  EXPECT_LE(w.Y1, 1000 - 40);
  EXPECT_GE(w.Y2, 1200 + 40);
  EXPECT_EQ(Program.View.MapViewport, RightHalfMapViewport());
  // The map of the route is drawn in the right half only, the roads of class 2 and 3 in it.
  const ViewportRectangle v = RightHalfMapViewport();
  EXPECT_GT(CountIn(Screen(), Program.Colours.RoadColours[2], v.Left + 1, v.Top + 1, v.Right - 1, v.Bottom - 1), 20);
  EXPECT_GT(CountIn(Screen(), Program.Colours.RoadColours[3], v.Left + 1, v.Top + 1, v.Right - 1, v.Bottom - 1), 20);
}

}  // namespace
