// "zoma3.ini" read and written, the master letter-start table and the crossing table: what
// fits the tables is taken, the rest falls back; missing files are run-time errors.
#include "dos/core/startup_files.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/datafiles/letter_start_word.h"
#include "tests/dos/dos_fixture.h"
#include "tests/fixtures/file_bytes.h"
#include "tests/fixtures/point_numbers.h"

namespace {

using Flags = std::array<uint8_t, DosRegionCount + 1>;

// The start-up files with the given "zoma3.ini", an empty "mind.bet" and "atkelok.dat".
struct StartupFixture : DosFixture {
  // All three files are written because loading throws when one is missing, while empty ones are
  // accepted. A test then replaces or removes just the file it is about.
  explicit StartupFixture(const std::string& settings) {
    WriteText(LanguageRegionSettingsFile, settings);
    WriteText(MasterLetterStartFile, "");
    WriteText(CrossingFile, "");
  }
  // Reads the file from disk again, byte for byte, so a line end or leftover characters after the
  // digits would show in the comparison.
  std::string Saved() const {
    const auto bytes = ReadBytes(Dir / LanguageRegionSettingsFile);
    return std::string(bytes.begin(), bytes.end());
  }
};

TEST(LanguageRegionSettings, ReadAndWrittenBack) {
  struct Case {
    const char* Name;
    std::string File;
    uint8_t Language;
    Flags Enabled;  // entry 0 unused
    std::string Written;
  };
  // The first character is the language, the next six are regions 1 to 6. In "19x0-7 " the
  // language is 1, the 9 enables region 1 and the 7 region 5, while x, 0, - and the space disable
  // theirs; it is saved as "1100010".
  const Case cases[] = {
      {"seven characters: Hungarian, regions 1 and 3", "2101000", 2, {0, 1, 0, 1, 0, 0, 0}, "2101000"},
      {"all four languages: Slovak", "4111111", 4, {0, 1, 1, 1, 1, 1, 1}, "4111111"},
      {"only the language digit: no region", "3", 3, {}, "3000000"},
      {"a short file: the regions it reaches", "110", 1, {0, 1, 0, 0, 0, 0, 0}, "1100000"},
      {"language digit 0 falls back to Hungarian", "0100000", 2, {0, 1, 0, 0, 0, 0, 0}, "2100000"},
      {"language digit 5 falls back to Hungarian", "5000001", 2, {0, 0, 0, 0, 0, 0, 1}, "2000001"},
      {"a letter for the language", "x011000", 2, {0, 0, 1, 1, 0, 0, 0}, "2011000"},
      {"an empty file", "", 2, {}, "2000000"},
      {"region digits 2..9 enable, others disable", "19x0-7 ", 1, {0, 1, 0, 0, 0, 1, 0}, "1100010"},
      {"characters beyond the seventh are ignored", "31111119999", 3, {0, 1, 1, 1, 1, 1, 1}, "3111111"},
      {"a line end after the digits", "2110000\r\n", 2, {0, 1, 1, 0, 0, 0, 0}, "2110000"},
  };
  for (const Case& c : cases) {
    StartupFixture f(c.File);
    LoadStartupFiles(f.State);
    EXPECT_EQ(f.State.CurrentUiLanguage, c.Language) << c.Name;
    EXPECT_EQ(f.State.RegionEnabled, c.Enabled) << c.Name;
    // Saving writes seven characters whatever was read: "3" grows to "3000000", and "31111119999"
    // shrinks to "3111111", so the old content has to be replaced and not just overwritten at its
    // start.
    SaveLanguageRegionSettings(f.State);
    EXPECT_EQ(f.Saved(), c.Written) << c.Name;
  }
}

TEST(LanguageRegionSettings, SavedStateAndFileSpelling) {
  StartupFixture f("2000000");
  // Loading has to find the upper-case name, and saving has to write to that same file. The last
  // check, that no lower-case file appeared beside it, needs a file system that distinguishes
  // case.
  std::filesystem::rename(f.Dir / "zoma3.ini", f.Dir / "ZOMA3.INI");
  LoadStartupFiles(f.State);
  f.State.CurrentUiLanguage = 4;
  f.State.RegionEnabled[6] = 1;
  SaveLanguageRegionSettings(f.State);
  const auto bytes = ReadBytes(f.Dir / "ZOMA3.INI");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "4000001");
  EXPECT_FALSE(std::filesystem::exists(f.Dir / "zoma3.ini"));
}

TEST(LanguageRegionSettings, FailuresAreRunTimeErrors) {
  DosFixture f;
  try {
    LoadStartupFiles(f.State);
    FAIL() << "no error";
  } catch (const DosRunError& e) {
    EXPECT_EQ(e.Code, DosRunErrorCode::FileNotFound);
    // The settings are the first file reported, although the two tables have not been written here
    // either.
    EXPECT_EQ(e.File, "zoma3.ini");
  }
  // Only the state's folder is redirected; the file cannot be created in a folder that does not
  // exist, so the save fails.
  f.State.Dir = f.Dir / "no such directory";
  try {
    SaveLanguageRegionSettings(f.State);
    FAIL() << "no error";
  } catch (const DosRunError& e) {
    EXPECT_EQ(e.Code, DosRunErrorCode::WriteFailed);
    EXPECT_EQ(DosRunErrorExitCode(e), 101);
  }
}

TEST(StartupFiles, MissingMasterLetterStartsOrCrossingsAreRunTimeErrors) {
  for (const char* missing : {MasterLetterStartFile, CrossingFile}) {
    // A fresh set for each round, so exactly one file is missing and the error must name that one.
    StartupFixture f("2111111");
    std::filesystem::remove(f.Dir / missing);
    try {
      LoadStartupFiles(f.State);
      FAIL() << missing;
    } catch (const DosRunError& e) {
      EXPECT_EQ(e.Code, DosRunErrorCode::FileNotFound) << missing;
      EXPECT_EQ(e.File, missing);
    }
  }
}

TEST(StartupFiles, MasterLetterStartsTakeWhatFits) {
  struct Case {
    const char* Name;
    size_t Words;
    bool OddByte;
  };
  for (const Case c : {Case{"more than 100 words: the first 100", 130, false}, Case{"three words", 3, false},
                       Case{"three words and half a word", 3, true}, Case{"an empty file", 0, false}}) {
    StartupFixture f("2111111");
    std::vector<LetterStartWord> words;
    // Word k holds 1000 + k and belongs in entry k + 1, as the table counts from 1. Of 130 words,
    // entry 100 gets 1099 and the rest are dropped; of three, entries 1 to 3 get 1000 to 1002 and
    // the others stay NoneWord.
    for (size_t k = 0; k < c.Words; ++k) words.push_back({static_cast<uint16_t>(1000 + k)});
    WriteRecordFile(f.Dir.Path(), MasterLetterStartFile, words);
    if (c.OddByte) {
      auto bytes = ReadBytes(f.Dir / MasterLetterStartFile);
      // Half a word at the end must not become an entry: entry 4 is still expected to be NoneWord.
      bytes.push_back(7);
      WriteBytes(f.Dir / MasterLetterStartFile, bytes);
    }
    LoadStartupFiles(f.State);
    for (size_t k = 1; k <= MaxMasterLetters; ++k)
      EXPECT_EQ(f.State.MasterLetterStarts[k], k <= c.Words ? 1000 + k - 1 : NoneWord) << c.Name << ", entry " << k;
  }
}

TEST(StartupFiles, CrossingTableTakesWhatFits) {
  for (const size_t count : {size_t{0}, size_t{5}, size_t{80}, size_t{85}}) {
    StartupFixture f("2111111");
    std::vector<CrossingRecord> crossings;
    // The third field numbers the records from 1, so a record that lands in the wrong entry is
    // noticed.
    for (size_t k = 0; k < count; ++k) crossings.push_back({1, 2, static_cast<LocalPoint>(k + 1), 9, 2});
    WriteRecordFile(f.Dir.Path(), CrossingFile, crossings);
    LoadStartupFiles(f.State);
    const size_t held = std::min<size_t>(count, MaxCrossings);
    EXPECT_EQ(f.State.CrossingCount, held) << count << " crossings";
    // With no crossings, crossings[0] does not exist and held - 1 would wrap around, so only the
    // count is checked.
    if (held > 0) {
      EXPECT_EQ(f.State.CrossingTable[1], crossings[0]);
      // The table counts from 1 and the vector from 0: with 5 crossings, entry 5 must equal
      // crossings[4]. When there are more than fit, this is the last one kept.
      EXPECT_EQ(f.State.CrossingTable[held], crossings[held - 1]);
    }
  }
}

}  // namespace
