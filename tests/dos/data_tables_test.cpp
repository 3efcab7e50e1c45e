// The fixed tables, the ten name indexes opened at start, SelectNameIndex and ReadNameRecord.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dos/core/data_files_init.h"
#include "tests/dos/dos_fixture.h"
#include "tools/dataset/data_set_builder.h"

namespace {

// Checks the region and alphabet tables as plain values, then how a region and slot choose one of
// the ten name indexes, and last the index files, written to a private directory by a data set
// builder. The file tests need a fixed order: write the set, run DataFilesInit on a state, then
// read. SelectNameIndex leaves its choice in the state's SelectedNameIndex, and ReadNameRecord
// takes an index number and a record number counted from 0.
TEST(DataTables, RegionFilesAndLanguages) {
  const RegionDescriptorTable d = MakeRegionDescriptors();
  EXPECT_EQ(d[1].SettlementFile, "e_telep.dat");
  EXPECT_EQ(d[1].ShapePointFile, "e_kont.dat");
  EXPECT_EQ(d[1].RoadFile, "e_utak.dat");
  EXPECT_EQ(d[1].PointFile, "e_pontok.dat");
  EXPECT_EQ(d[1].NameVariantFile, "e_nevek.dat");
  EXPECT_EQ(d[1].RoadNameFile, "e_utnev.dat");
  EXPECT_EQ(d[1].CountyFile, "e_megye.dat");
  EXPECT_EQ(d[2].PointFile, "h1pontok.dat");
  EXPECT_EQ(d[3].SettlementFile, "h2_telep.dat");
  EXPECT_EQ(d[4].RoadFile, "1_utak.dat");
  EXPECT_EQ(d[6].CountyFile, "s_megye.dat");
  // Entry 0 is a filler so that the region number indexes the list. Slot k has letter k - 1, so
  // slot 3 of region 1 is 'G'.
  const std::string letters[] = {"", "RHG", "H", "H", "R", "RH", "SH"};
  for (int r = 1; r <= DosRegionCount; ++r) {
    // Stops the test on a mismatch, because the loop below runs to LanguageCount and a count too
    // large would index past the string.
    ASSERT_EQ(d[r].LanguageCount, letters[r].size()) << "region " << r;
    EXPECT_EQ(d[r].DefaultLetter, letters[r][0]) << "region " << r;
    for (size_t k = 1; k <= d[r].LanguageCount; ++k) EXPECT_EQ(d[r].Slots[k].LanguageLetter, letters[r][k - 1]);
  }
  EXPECT_EQ(d[1].Slots[3].IndexFile, "e_idx_g.idx");
  EXPECT_EQ(d[2].Slots[1].IndexFile, "h1_idx_h.idx");
  EXPECT_EQ(d[2].Slots[1].LetterStartFile, "h1_bet_h.bet");
  EXPECT_EQ(d[6].Slots[2].LetterStartFile, "s_bet_h.bet");
}

TEST(DataTables, MasterAlphabetAndLanguageLetters) {
  const AlphabetTableArray a = MakeAlphabetTable();
  ASSERT_EQ(a[0].Lower.size(), 68u);
  ASSERT_EQ(a[0].Upper.size(), 68u);
  EXPECT_EQ(a[0].Lower.substr(0, 15), " ->0123456789a\xA0");
  EXPECT_EQ(a[0].Upper[a[0].Lower.find('\xE1')], 'S');  // sharp s has no capital of its own
  EXPECT_EQ(a[0].Upper[a[0].Lower.find('\x82')], '\x90');
  EXPECT_EQ(a[0].Lower.substr(65), "'.*");
  EXPECT_EQ(std::string({a[1].Letter, a[2].Letter, a[3].Letter, a[4].Letter}), "RHGS");
  EXPECT_EQ(MakeHelpFileNames()[3], "segit_n.txt");
  EXPECT_EQ(MakeIntroFileNames()[2], "bevez_m.txt");
}

TEST(SelectNameIndex, FileOfEachRegionAndSlot) {
  struct Case {
    const char* Name;
    int Region, Slot, File;
  };
  // The files are numbered on through the regions by their language counts: 3 + 1 + 1 + 1 + 2 = 8
  // come before region 6, so its two slots are 9 and 10.
  const Case cases[] = {
      {"region 1 slot 1", 1, 1, 1},
      {"region 1 slot 3", 1, 3, 3},
      {"region 2 any slot", 2, 2, 4},
      {"region 3", 3, 1, 5},
      {"region 4", 4, 1, 6},
      {"region 5 slot 1", 5, 1, 7},
      {"region 5 slot 2", 5, 2, 8},
      {"region 6 slot 1", 6, 1, 9},
      {"region 6 slot 2", 6, 2, 10},
      {"region 1 slot 4: the native index, not region 2's", 1, 4, 1},
      {"region 6 slot 3: the native index, not beyond the ten", 6, 3, 9},
      {"region 5 slot 0", 5, 0, 7},
      {"region 0 leaves the choice", 0, 1, 8},
      {"region 7 leaves the choice", 7, 1, 8},
  };
  for (const Case& c : cases) {
    DosState state;
    // Set beforehand so that a region outside 1 to 6 can be seen to leave the earlier choice
    // alone.
    state.SelectedNameIndex = 8;
    SelectNameIndex(state, c.Region, c.Slot);
    EXPECT_EQ(state.SelectedNameIndex, c.File) << c.Name;
  }
}

// The DosFixture part is built first, so Dir exists when the set is written. The indexes are not
// opened here: the tests call DataFilesInit themselves, which lets one of them rename or remove a
// file before a start.
struct NameIndexFixture : DosFixture {
  NameIndexFixture() {
    DataSetBuilder set;
    set.Region(1).Settlement(10, 10, {{'R', "Cluj-Napoca"}, {'H', "Kolozsvár"}, {'G', "Klausenburg"}});
    set.Region(1).Settlement(20, 20, {{'R', "Arad"}});
    set.Region(6).Settlement(30, 30, {{'S', "Žilina"}, {'H', "Zsolna"}});
    set.Write(Dir.Path());
  }
};

TEST(NameIndexFiles, NamesReadUnscrambledInTheDataCharset) {
  NameIndexFixture f;
  DataFilesInit(f.State, f.Dir.Path());
  SelectNameIndex(f.State, 1, 3);
  const DosNameRecord german = ReadNameRecord(f.State, f.State.SelectedNameIndex, 0);
  EXPECT_EQ(german.Name, "Klausenburg");
  EXPECT_EQ(german.Settlement, 0);
  const DosNameRecord arad = ReadNameRecord(f.State, 1, 0);  // "Arad" sorts before "Cluj-Napoca"
  EXPECT_EQ(arad.Name, "Arad");
  // Record numbers follow the sorted names, settlement numbers the order of adding: Arad is record
  // 0 but settlement 1.
  EXPECT_EQ(arad.Settlement, 1);
  EXPECT_EQ(ReadNameRecord(f.State, 9, 0).Name, "\xD2ilina");  // no conversion of the DataCharset
  EXPECT_EQ(ReadNameRecord(f.State, 2, 0).Name, "Kolozsv\xA0r");
}

TEST(NameIndexFiles, ARecordBeyondTheEndIsARunTimeError) {
  NameIndexFixture f;
  DataFilesInit(f.State, f.Dir.Path());
  try {
    // The Romanian index of region 1 has two names, records 0 and 1, so 2 is the first number past
    // the end.
    ReadNameRecord(f.State, 1, 2);
    FAIL() << "no error";
  } catch (const DosRunError& e) {
    EXPECT_EQ(e.Code, DosRunErrorCode::ReadFailed);
    EXPECT_EQ(e.File, "e_idx_r.idx");
  }
}

TEST(NameIndexFiles, AMissingIndexStopsTheStartAndCaseDoesNotMatter) {
  NameIndexFixture f;
  std::filesystem::rename(f.Dir / "s_idx_h.idx", f.Dir / "S_IDX_H.IDX");
  EXPECT_NO_THROW(DataFilesInit(f.State, f.Dir.Path()));
  std::filesystem::remove(f.Dir / "S_IDX_H.IDX");
  // A new state, since f.State has already been through a successful start.
  DosState fresh;
  try {
    DataFilesInit(fresh, f.Dir.Path());
    FAIL() << "no error";
  } catch (const DosRunError& e) {
    EXPECT_EQ(e.Code, DosRunErrorCode::FileNotFound);
    // The error carries the name as the tables spell it, not the capitals the file last had on
    // disk.
    EXPECT_EQ(e.File, "s_idx_h.idx");
    EXPECT_EQ(DosRunErrorMessage(e), "Run-time error 2: file not found: s_idx_h.idx");
  }
}

}  // namespace
