// The six regions as the set-up makes them, their letter-start tables, the region of a global
// point and the start-up test of the data files, on data sets written into a temporary directory.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/alphabets.h"
#include "engine/datafiles/cp1250_unicode.h"
#include "engine/datafiles/data_error.h"
#include "engine/datafiles/letter_start_word.h"
#include "engine/datafiles/record_file.h"
#include "engine/map_engine.h"
#include "tests/fixtures/point_numbers.h"
#include "tests/fixtures/temp_dir.h"
#include "tools/dataset/data_set_builder.h"

namespace {

namespace fs = std::filesystem;

// A data set with a few Hungarian names in region 2 and nothing else.
class RegionsTest : public ::testing::Test {
 protected:
  // The initializer reads dir, so dir has to be declared before scope: members are built in
  // declaration order, whatever the order written here.
  RegionsTest() : scope(dir.Path()) {
    RegionBuilder& h1 = set.Region(2);
    // The names are deliberately not in alphabetical order; the letter-start test expects record
    // numbers that follow the sorted order. Each name begins with a different letter, so each one
    // starts its own table entry.
    for (const char* name : {"Zalaegerszeg", "Ács", "Abda", "Őriszentpéter", "Ózd", "Öttevény", "Érd", "Győr"})
      h1.Settlement(100, 100, {{'H', name}});
    // The files exist before a test body runs, so a test can overwrite, rename or remove some of
    // them before it calls InitRegions.
    set.Write(dir.Path());
  }

  // Replaces one letter-start file with a table counting up from 1000, so the entry for letter p
  // (from 1) is 1000 + p - 1 and a shifted or cut table shows up at once.
  void WriteLetterStarts(const std::string& name, size_t words) {
    std::vector<LetterStartWord> table;
    for (size_t k = 0; k < words; ++k) table.push_back({static_cast<uint16_t>(1000 + k)});
    WriteRecordFile(dir.Path(), name, table);
  }

  // Destruction runs in reverse, so the engine and the scope are gone before the directory object
  // is destroyed.
  TempDir dir;
  ProgramDirScope scope;
  DataSetBuilder set;
  MapEngine engine;
};

TEST_F(RegionsTest, InitRegionsSetsUpTheSixRegions) {
  engine.InitRegions();
  struct Language {
    char Letter;
    const char* Idx;
    const char* Bet;
    std::string_view Alphabet;
  };
  struct Row {
    std::array<const char*, 7> Files;
    bool Shown;
    // In the order MinX, MinY, MaxX, MaxY, as the comparison below assembles it.
    std::array<MapUnit, 4> Box;
    // The order counts: the letter of the first entry is also the expected NativeLetter of the
    // region.
    std::vector<Language> Languages;
  };
  // Index 0 holds region 1, since regions are numbered from 1 and the loop subtracts 1.
  const std::array<Row, 6> rows = {{
      {{"e_pontok.dat", "e_telep.dat", "e_nevek.dat", "e_utak.dat", "e_utnev.dat", "e_kont.dat", "e_megye.dat"},
       false,
       {250, 250, 8036, 5024},
       {{'R', "e_idx_r.idx", "e_bet_r.bet", RomanianAlphabet},
        {'H', "e_idx_h.idx", "e_bet_h.bet", HungarianAlphabet},
        {'G', "e_idx_g.idx", "e_bet_g.bet", GermanAlphabet}}},
      {{"h1pontok.dat", "h1_telep.dat", "h1_nevek.dat", "h1_utak.dat", "h1_utnev.dat", "h1_kont.dat", "h1_megye.dat"},
       true,
       {250, 250, 3000, 3454},
       {{'H', "h1_idx_h.idx", "h1_bet_h.bet", HungarianAlphabet}}},
      {{"h2pontok.dat", "h2_telep.dat", "h2_nevek.dat", "h2_utak.dat", "h2_utnev.dat", "h2_kont.dat", "h2_megye.dat"},
       true,
       {250, 250, 5293, 3454},
       {{'H', "h2_idx_h.idx", "h2_bet_h.bet", HungarianAlphabet}}},
      {{"1_pontok.dat", "1_telep.dat", "1_nevek.dat", "1_utak.dat", "1_utnev.dat", "1_kont.dat", "1_megye.dat"},
       true,
       {250, 250, 11250, 7500},
       {{'R', "1_idx_r.idx", "1_bet_r.bet", RomanianAlphabet}}},
      {{"2_pontok.dat", "2_telep.dat", "2_nevek.dat", "2_utak.dat", "2_utnev.dat", "2_kont.dat", "2_megye.dat"},
       true,
       {250, 250, 11250, 7500},
       {{'R', "2_idx_r.idx", "2_bet_r.bet", RomanianAlphabet}, {'H', "2_idx_h.idx", "2_bet_h.bet", HungarianAlphabet}}},
      {{"s_pontok.dat", "s_telep.dat", "s_nevek.dat", "s_utak.dat", "s_utnev.dat", "s_kont.dat", "s_megye.dat"},
       true,
       {250, 250, 3000, 3454},
       {{'S', "s_idx_s.idx", "s_bet_s.bet", SlovakAlphabet}, {'H', "s_idx_h.idx", "s_bet_h.bet", HungarianAlphabet}}},
  }};
  for (int i = 1; i <= 6; ++i) {
    SCOPED_TRACE(testing::Message() << "region " << i);
    const Row& row = rows[static_cast<size_t>(i - 1)];
    const TOrszag& region = engine.Region(i);
    for (size_t f = 0; f < 7; ++f) EXPECT_EQ(region.FileNames[f], row.Files[f]);
    EXPECT_EQ(region.Shown, row.Shown);
    EXPECT_EQ((std::array{region.MinX, region.MinY, region.MaxX, region.MaxY}), row.Box);
    EXPECT_FALSE(region.Loaded);
    // Base 65535 with Last 0 is an empty range: a region holds the points above Base up to Last,
    // and no 16-bit number is above 65535.
    EXPECT_EQ(region.Base, 65535);
    EXPECT_EQ(region.Last, 0);
    EXPECT_EQ(region.CurrentLanguage, 1);
    ASSERT_EQ(region.LanguageCount, row.Languages.size());
    // Both sizes are asserted, not just expected, because the loop below indexes Languages by the
    // row's count and would run past the end of a shorter list.
    ASSERT_EQ(region.Languages.size(), row.Languages.size());
    EXPECT_EQ(region.NativeLetter, row.Languages[0].Letter);
    for (size_t k = 0; k < row.Languages.size(); ++k) {
      const TNyelv& language = region.Languages[k];
      EXPECT_EQ(language.LanguageLetter, row.Languages[k].Letter);
      EXPECT_EQ(language.IdxFileName, row.Languages[k].Idx);
      EXPECT_EQ(language.BetFileName, row.Languages[k].Bet);
      EXPECT_EQ(language.Alphabet, row.Languages[k].Alphabet);
    }
  }
  EXPECT_EQ(engine.CrossingsFileName, "Atkelok.dat");
  EXPECT_EQ(engine.WorldWidth, 12500);
  EXPECT_EQ(engine.WorldHeight, 8500);
}

TEST_F(RegionsTest, LetterStartsAreReadAtSetUp) {
  engine.InitRegions();
  // Sorted: Abda Ács Érd Győr Ózd Öttevény Őriszentpéter Zalaegerszeg. Positions in the
  // Hungarian alphabet: A 14, Á 15, É 20, G 22, Ó 32, Ö 33, Ő 34, Z 47.
  std::array<uint16_t, 100> expected{};
  // Letter positions count from 1 and array entries from 0. Entries 1 to 47 start as "no name with
  // this letter"; the remaining 53 stay 0.
  for (size_t p = 1; p <= 47; ++p) expected[p - 1] = NoneWord;
  // Pairs of letter position and zero-based record number in the sorted names. Ács is record 1,
  // and Á is letter 15, so expected[14] becomes 1; accented letters have entries of their own.
  for (auto [p, record] :
       std::vector<std::pair<size_t, uint16_t>>{{14, 0}, {15, 1}, {20, 2}, {22, 3}, {32, 4}, {33, 5}, {34, 6}, {47, 7}})
    expected[p - 1] = record;
  EXPECT_EQ(engine.Region(2).Language(1).LetterStart, expected);
  // A region without names has 65535 for every letter of its alphabet.
  EXPECT_EQ(engine.Region(6).Language(1).LetterStart[SlovakAlphabet.size() - 1], NoneWord);
  // One entry past the alphabet the filler is 0 instead of 65535, so the two checks together pin
  // the exact end of the written table.
  EXPECT_EQ(engine.Region(6).Language(1).LetterStart[SlovakAlphabet.size()], 0);
}

// A table has 100 entries whatever the file's length. With 10 words, entry 10 is 1009 and entry 11
// is 0; with 120 words, entry 100 is 1099 and the last 20 words are ignored.
TEST_F(RegionsTest, ShortAndLongLetterStartFiles) {
  WriteLetterStarts("h2_bet_h.bet", 10);
  WriteLetterStarts("s_bet_s.bet", 120);
  engine.InitRegions();
  const auto& shortTable = engine.Region(3).Language(1).LetterStart;
  const auto& longTable = engine.Region(6).Language(1).LetterStart;
  for (size_t p = 1; p <= 100; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(shortTable[p - 1], p <= 10 ? 1000 + p - 1 : 0);
    EXPECT_EQ(longTable[p - 1], 1000 + p - 1);
  }
}

TEST_F(RegionsTest, LetterStartFileFoundInAnyCaseAndAMissingOneFailsTheSetUp) {
  fs::rename(dir / "2_bet_h.bet", dir / "2_BET_H.BET");
  EXPECT_NO_THROW(engine.InitRegions());
  // This is the second language of the last region. The second InitRegions on the same engine must
  // read the files again to notice the loss.
  fs::remove(dir / "s_bet_h.bet");
  try {
    engine.InitRegions();
    // Reached only if nothing was thrown. An exception of another type passes the handler and
    // fails the test as well.
    FAIL() << "no DataError";
  } catch (const DataError& e) {
    EXPECT_EQ(e.Kind, DataErrorKind::Missing);
    EXPECT_EQ(e.File, "s_bet_h.bet");
  }
}

TEST_F(RegionsTest, RegionOfPoint) {
  struct Case {
    const char* Name;
    uint32_t Point;
    int Region;
  };
  EXPECT_EQ(engine.RegionOfPoint(1_g), 6) << "nothing loaded";
  engine.InitRegions();
  // 65536 turns into 0 in the cast to 16 bits; 65535 equals the Base of an unloaded region and
  // still must not count as inside it.
  for (uint32_t p : {0u, 1u, 30000u, 65535u, 65536u})
    EXPECT_EQ(engine.RegionOfPoint(GlobalPoint(static_cast<uint16_t>(p))), 6) << "nothing loaded: " << p;

  // Regions 2 and 4 loaded in that order: region 2 holds 1..100, region 4 holds 101..250.
  engine.Region(2).Base = 0_g;
  engine.Region(2).Last = 100_g;
  engine.Region(4).Base = 100_g;
  engine.Region(4).Last = 250_g;
  // Region 6 is the answer for points that no range holds, and it is not loaded here itself.
  const std::vector<Case> cases = {
      {"first point of region 2 (Base + 1)", 1, 2},
      {"last point of region 2", 100, 2},
      {"Base of region 4 belongs to the region before", 100, 2},
      {"first point of region 4, past unloaded region 3", 101, 4},
      {"last point of region 4", 250, 4},
      {"beyond every loaded region", 251, 6},
      {"point 0", 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(engine.RegionOfPoint(GlobalPoint(static_cast<uint16_t>(c.Point))), c.Region);
  }
}

TEST(CheckDataFiles, TestsEveryRegionsRoadAndNameFilesOnly) {
  struct Case {
    const char* Removed;
    bool Expected;
  };
  const std::vector<Case> cases = {
      {"", true},
      // Region 1 is hidden at set-up; its files are tested all the same.
      {"e_pontok.dat", false},
      {"e_telep.dat", false},
      {"e_nevek.dat", false},
      {"e_utak.dat", false},
      {"e_utnev.dat", false},
      {"e_kont.dat", false},
      {"e_idx_g.idx", false},
      {"e_bet_g.bet", false},
      {"s_idx_h.idx", false},
      {"h2pontok.dat", false},
      // Not tested beforehand.
      {"e_megye.dat", true},
      {"mind.idx", true},
      {"mind.bet", true},
      {"atkelok.dat", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Removed);
    TempDir dir;
    ProgramDirScope scope(dir.Path());
    DataSetBuilder().Write(dir.Path());
    MapEngine engine;
    // Set-up has to come before the removal: it reads the letter-start files and throws if one is
    // missing, so the e_bet_g.bet case would never reach CheckDataFiles.
    engine.InitRegions();
    ASSERT_FALSE(engine.Region(1).Shown);
    if (*c.Removed) {
      // A misspelt name would remove nothing, and the cases that expect true would then pass
      // without testing anything.
      ASSERT_TRUE(fs::remove(dir / c.Removed));
    }
    EXPECT_EQ(engine.CheckDataFiles(), c.Expected);
    // The file named is the one that is missing.
    EXPECT_EQ(engine.MissingDataFile(), c.Expected ? std::nullopt : std::optional<std::string>(c.Removed));
  }
}

TEST(CheckDataFiles, FindsFilesInAnyLetterCase) {
  TempDir dir;
  ProgramDirScope scope(dir.Path());
  DataSetBuilder().Write(dir.Path());
  // Neither renamed file is a letter-start table, so this covers the lookup made by
  // CheckDataFiles, not the reading done at set-up.
  fs::rename(dir / "h1pontok.dat", dir / "H1PONTOK.DAT");
  fs::rename(dir / "e_idx_r.idx", dir / "E_Idx_R.idx");
  MapEngine engine;
  engine.InitRegions();
  EXPECT_TRUE(engine.CheckDataFiles());
}

}  // namespace
