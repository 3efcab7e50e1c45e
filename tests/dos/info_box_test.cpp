// The information box's readers (names in every language, county, administrative centre) and
// the box itself.
#include "dos/info_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dos/core/data_files_init.h"
#include "dos/dos_program.h"
#include "engine/datafiles/record_file.h"
#include "tests/dos/dos_fixture.h"
#include "tests/dos/screen_fixture.h"
#include "tests/dos/scripted_screen.h"
#include "tools/dataset/data_set_builder.h"

namespace {

// Builds a small region of one county and three settlements, then checks the readers behind the
// information box and the box as drawn. The reader tests take a copy of a settlement record,
// change one field and see how the reader treats it. The box tests move the prepared state into a
// DosProgram, queue a script that dumps the screen and presses a key, and examine the dumped frame
// after ShowInfoBox returns.
const std::string LongName(25, 'M');

// Cuts the blanks that pad a name to 25 characters. For a string of blanks alone find_last_not_of
// gives npos, and npos + 1 wraps to 0, so everything is erased.
std::string Trimmed(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

class InfoBoxTest : public ScriptedScreenTest {
 protected:
  void SetUp() override {
    ScriptedScreenTest::SetUp();
    DataSetBuilder set;
    RegionBuilder& r = set.Region(1);  // languages R, H, G
    const uint8_t harghita = r.County("HR", "Harghita");
    SettlementDetails town{2, harghita, "266", "530100", std::nullopt};
    const LocalPoint townPoint = r.Settlement(100, 100, {{'R', "Miercurea Ciuc"}, {'H', "Csikszereda"}}, town);
    // The town has to be added first, because the village refers to it by the point that
    // Settlement returned.
    SettlementDetails village{0, harghita, "266", "537290", townPoint};
    // There is no Hungarian name here, so the German one must move up to second place rather than
    // leave a gap.
    r.Settlement(200, 200, {{'R', "Sanmartin"}, {'G', LongName}}, village);
    r.Settlement(300, 300, {{'R', "Arad"}});
    set.Write(Files.Dir.Path());
    DataFilesInit(Files.State, Files.Dir.Path());
    Files.State.CurrentRegion = 1;
    Files.State.CurrentUiLanguage = 2;
  }
  DosState& State() { return Files.State; }
  // Reads from the directory at each call, so it still works after a test has moved Files.State
  // away.
  std::vector<SettlementRecord> Settlements() const {
    return ReadRecordFile<SettlementRecord>(Files.Dir.Path(), "e_telep.dat");
  }
  // Returned by value: a test may spoil its copy without changing the file.
  SettlementRecord Village() const { return Settlements()[1]; }

  DosFixture Files;
};

TEST_F(InfoBoxTest, NamesComeInTheOrderOfTheVariantsAndTheRestStayBlank) {
  const auto village = SettlementNamesAllLanguages(State(), Village());
  EXPECT_EQ(Trimmed(village[0]), "Sanmartin");
  EXPECT_EQ(Trimmed(village[1]), LongName);  // the German variant, second of its two
  // Compared untrimmed, since an unused place holds 25 blanks and not an empty string.
  EXPECT_EQ(village[2], std::string(25, ' '));
  EXPECT_EQ(village[3], std::string(25, ' '));

  const auto single = SettlementNamesAllLanguages(State(), Settlements()[2]);
  EXPECT_EQ(Trimmed(single[0]), "Arad");
  EXPECT_EQ(single[1], std::string(25, ' '));
}

TEST_F(InfoBoxTest, ANameVariantBeyondItsFileIsARunTimeError) {
  SettlementRecord broken = Village();
  broken.NameRef = 60000;
  EXPECT_THROW(SettlementNamesAllLanguages(State(), broken), DosRunError);
}

TEST_F(InfoBoxTest, ACountyBeyondTheFileHasAnEmptyCode) {
  SettlementRecord s = Village();
  EXPECT_EQ(ReadCountyCode(State(), s).Code, "HR");
  // Counties count from 0, so 1 is already past the end. Unlike a bad name reference, this gives
  // an empty record and no error.
  s.County = 1;  // the file holds one county
  EXPECT_EQ(ReadCountyCode(State(), s), CountyRecord{});
  s.County = 255;
  EXPECT_EQ(ReadCountyCode(State(), s), CountyRecord{});
}

TEST_F(InfoBoxTest, OnlyAVillageWithACentreInTheFileHasOne) {
  struct Case {
    const char* Name;
    uint8_t Class;
    uint16_t AdminCentre;
    bool HasCentre;
  };
  // A centre needs class 0 and a number below the record count. The town row keeps the valid
  // number 0, so its class alone rules it out; the row with 3 tests the limit itself, as the
  // records are 0 to 2.
  const std::vector<Case> cases = {
      {"village with its centre", 0, 0, true},
      {"town with a centre field", 2, 0, false},
      {"village, 65535: none", 0, 65535, false},
      {"village, 30000: an alias number, never a record", 0, 30000, false},
      {"village, 3: beyond the 3 records", 0, 3, false},
      {"village, 29999: beyond the file", 0, 29999, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    SettlementRecord s = Village();
    s.Class = c.Class;
    s.AdminCentre = c.AdminCentre;
    const auto centre = ReadAdminCentre(State(), s);
    ASSERT_EQ(centre.has_value(), c.HasCentre);
    if (centre) {
      EXPECT_EQ(*centre, Settlements()[0]);
    }
  }
}

TEST_F(InfoBoxTest, TheBoxShowsItsLinesClippedToItselfAndPutsTheMapBack) {
  DosProgram program;
  // The state with its tables and opened files now belongs to the program; Files.State is not used
  // again in this test.
  program.State = std::move(Files.State);
  // A chequered map of colours 1 and 2: a restore that is one pixel off across or down would
  // change the colours.
  for (int y = 0; y <= MaxY; ++y)
    for (int x = 0; x <= MaxX; ++x) PutPixel(x, y, 1 + (x + y) % 2);
  const Framebuffer before = Screen();
  Play("dump box.png\nkey F1");
  ShowInfoBox(program, 0, 10, MaxX, MaxY - 10, Village(), 2);
  EXPECT_EQ(ScreenDifference(before), "");

  const Framebuffer& box = Played().Dumps().at(0).Pixels;
  const int bx = 229, by = 203;  // the middle (319, 239) less 90 and 36
  const UiColourTable& colours = program.Colours.UiColours;
  EXPECT_EQ(box.At(bx, by), colours.PanelColour);
  EXPECT_EQ(box.At(bx + 180, by + 72), colours.PanelColour);
  EXPECT_EQ(box.At(bx - 1, by), before.At(bx - 1, by));
  // Each line as the font draws it, cut at the box's right edge: the 25-letter name runs 200
  // pixels from bx + 5, past the box's 180.
  Framebuffer lines;
  // The lines are 10 pixels apart. Nothing is painted at by + 25, so the comparison below also
  // requires that row to be empty.
  PaintText(lines, bx + 5, by + 5, "Sanmartin", 15);
  PaintText(lines, bx + 5, by + 15, LongName, 15);
  PaintText(lines, bx + 5, by + 35, "537290", 15);
  PaintText(lines, bx + 5, by + 45, "Csikszereda", 15);  // the centre in the display language
  PaintText(lines, bx + 5, by + 55, "HR", 15);
  PaintText(lines, bx + 65, by + 55, "266", 15);
  // The painted frame is 0 wherever there is no text, so each pixel of the box must be either 15
  // or the panel colour.
  for (int y = by; y <= by + 72; ++y)
    for (int x = bx; x <= bx + 180; ++x)
      ASSERT_EQ(box.At(x, y), lines.At(x, y) ? 15 : colours.PanelColour) << "at (" << x << ", " << y << ")";
  // The long name would reach bx + 204 if it were not clipped; the map must show here instead.
  for (int x = bx + 181; x <= bx + 210; ++x) ASSERT_EQ(box.At(x, by + 15), before.At(x, by + 15)) << "x " << x;
}

TEST_F(InfoBoxTest, ATownShowsNoCentreLine) {
  DosProgram program;
  program.State = std::move(Files.State);
  Play("dump box.png\nkey Esc");
  SettlementRecord town = Settlements()[0];
  town.AdminCentre = 2;  // a centre field on a town is not shown
  ShowInfoBox(program, 0, 10, MaxX, MaxY - 10, town, 2);
  const Framebuffer& box = Played().Dumps().at(0).Pixels;
  // The centre line would take the 8 pixel rows from by + 45 to by + 52. Record 2 exists, so a
  // missing class check would print "Arad" there.
  EXPECT_EQ(CountIn(box, 15, 229, 203 + 45, 409, 203 + 52), 0);
  EXPECT_GT(CountIn(box, 15, 229, 203 + 35, 409, 203 + 42), 0);  // the postal code line above it
}

}  // namespace
