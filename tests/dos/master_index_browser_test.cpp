// The walk over "mind.idx": the prefix search, stepping forwards and backwards and the substring
// search, each over the names of the enabled regions only.
#include "dos/core/master_index_browser.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/datafiles/master_index_record.h"
#include "tests/dos/name_fixture.h"

namespace {

// The search starts at the record where the text's first letter begins and works by the order of
// the index, passing over names of disabled regions. Without a match it falls back to the last
// enabled name that sorts before the text. The record numbers are those listed in name_fixture.h.
TEST(FindNamePrefix, GivesTheFirstNameWithThePrefixOrTheOneJustBeforeIt) {
  struct Case {
    const char* Name;
    const char* Text;  // UTF-8
    int64_t Expected;
  };
  // For "abr" the walk passes Abony (2), skips Abrud (3) because region 4 is disabled, and meets
  // Ajka (4), which sorts after the text, so the answer is 2.
  const std::vector<Case> cases = {
      {"the first name with the initial", "a", 0},
      {"a longer prefix", "abo", 2},
      {"a disabled region's name is passed over: the one before it", "abr", 2},
      {"no name with the prefix: the name just before where it would sort", "bz", 8},
      {"an accented letter", "bá", 8},
      {"a letter nobody begins with", "z", NoMasterRecord},
      {"past the last name: the last name", "kisbakz", 10},
      {"the last record itself", "kisbak", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    PlaceNames names;
    MasterIndexBrowser master(names.Program.State);
    // In the data character set a letter is one byte, so text[0] is a whole letter even when it is
    // accented.
    const std::string text = PlaceNames::Data(c.Text);
    const int64_t found = master.FindNamePrefix(master.MasterLetterStart(static_cast<uint8_t>(text[0])), text);
    EXPECT_EQ(found, c.Expected);
    if (found != NoMasterRecord) {
      // Position is the record after the one found, the next to be read going forwards.
      EXPECT_EQ(master.Position(), static_cast<size_t>(found) + 1);
    }
  }
}

// The same text gave record 2 above; with region 4 enabled Abrud itself is found.
TEST(FindNamePrefix, FindsADisabledRegionsNameOnceItIsEnabled) {
  PlaceNames names;
  names.Program.State.RegionEnabled[4] = 1;
  MasterIndexBrowser master(names.Program.State);
  EXPECT_EQ(master.FindNamePrefix(0, "abr"), 3);
  EXPECT_EQ(master.FoundRegion, 4);
}

TEST(FindNamePrefix, ALetterStartBeyondTheIndexFindsNothing) {
  PlaceNames names;
  names.Program.State.MasterLetterStarts[14] = 11;  // 'a', one past the last record
  MasterIndexBrowser master(names.Program.State);
  // A capital and its small letter share one start.
  EXPECT_EQ(master.MasterLetterStart('A'), 11);
  EXPECT_EQ(master.FindNamePrefix(master.MasterLetterStart('a'), "a"), NoMasterRecord);
  // NoMasterRecord is accepted as a start, so the result of MasterLetterStart can be passed on
  // unchecked.
  EXPECT_EQ(master.FindNamePrefix(NoMasterRecord, "a"), NoMasterRecord);
}

// A skip succeeds if it moves by at least one name, even when fewer are left than asked for. It
// fails only when there is none, and then the position stays.
TEST(MasterIndexBrowser, StepsOverTheNamesOfEnabledRegionsBothWays) {
  PlaceNames names;
  MasterIndexBrowser master(names.Program.State);
  MasterIndexRecord record;
  // Eight names of enabled regions: records 0, 1, 2, 4, 6, 8, 9 and 10.
  ASSERT_TRUE(master.SkipMasterForward(record, 3));
  EXPECT_EQ(master.Position(), 3u);
  ASSERT_TRUE(master.SkipMasterForward(record, 14));  // fewer left: stops on the last, record 10
  EXPECT_EQ(master.Position(), 11u);
  EXPECT_EQ(master.FoundRegion, 3);
  EXPECT_FALSE(master.SkipMasterForward(record, 1));
  EXPECT_EQ(master.Position(), 11u);
  // Backward steps count from the current record, Position less one, and not from Position itself.
  ASSERT_TRUE(master.SkipMasterBackward(record, 2));  // the current is 10: 9, then 8
  EXPECT_EQ(master.Position(), 9u);
  ASSERT_TRUE(master.SkipMasterBackward(record, 14));  // down to record 0
  EXPECT_EQ(master.Position(), 1u);
  EXPECT_FALSE(master.SkipMasterBackward(record, 1));
  EXPECT_EQ(master.Position(), 1u);
}

// The text may stand anywhere in the name and in either case: "bak" is found in "Bak" and in
// "Kisbak".
TEST(MasterIndexBrowser, TheSubstringSearchListsEnabledNamesContainingTheTextInIndexOrder) {
  PlaceNames names;
  MasterIndexBrowser master(names.Program.State);
  const std::vector<NameHit> hits = master.NamesContaining("bak");
  ASSERT_EQ(hits.size(), 2u);  // not Bakony, region 4
  EXPECT_EQ(hits[0].Record, 6);
  EXPECT_EQ(hits[0].Name, "Bak");
  EXPECT_EQ(hits[1].Record, 10);
  EXPECT_EQ(hits[1].Name, "Kisbak");
  EXPECT_TRUE(master.NamesContaining("xyz").empty());
}

TEST(MasterIndexBrowser, ARegionOutsideOneToSixIsNeverEnabled) {
  PlaceNames names;
  // Replaces the fixture's index before the browser is created. The first two records belong to no
  // region from 1 to 6 and are passed over, so one step ends on the third.
  WriteRecordFile(names.Files.Dir.Path(), MasterIndexFile, std::vector<MasterIndexRecord>{{71, 0}, {255, 0}, {21, 0}});
  MasterIndexBrowser master(names.Program.State);
  MasterIndexRecord record;
  ASSERT_TRUE(master.SkipMasterForward(record, 1));
  EXPECT_EQ(master.Position(), 3u);
  EXPECT_EQ(master.FoundRegion, 2);
}

}  // namespace
