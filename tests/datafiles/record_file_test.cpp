// Reading and writing whole records: counts from the file size, reads past the end, names in
// any letter case, the count limits, and the three kinds of write.
#include "engine/datafiles/record_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <vector>

#include "engine/datafiles/crossing_record.h"
#include "engine/datafiles/name_record.h"
#include "engine/datafiles/point_record.h"
#include "engine/datafiles/settlement_record.h"
#include "tests/fixtures/file_bytes.h"
#include "tests/fixtures/file_size_limit.h"
#include "tests/fixtures/point_numbers.h"
#include "tests/fixtures/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Records of 6 bytes, so 18 bytes on disc. Tests that change a record work on a copy.
const std::vector<PointRecord> ThreePoints = {{10, 20, NoneWord}, {30, 40, 0}, {50, 60, 30000}};

// Runs f and gives the Kind of the DataError it throws. An exception of another type passes
// through and fails the test.
template <class F>
DataErrorKind KindOfFailure(F&& f) {
  try {
    f();
  } catch (const DataError& e) {
    return e.Kind;
  }
  // FAIL() cannot be used here, since it returns without a value. The kind returned below is one
  // that no caller expects, so the caller's comparison fails too.
  ADD_FAILURE() << "no DataError";
  return DataErrorKind::WriteFailed;
}

TEST(RecordFile, CountIsSizeDivRecordSizeAndATrailingPartialRecordIsIgnored) {
  TempDir dir;
  WriteRecordFile(dir.Path(), "e_pontok.dat", ThreePoints);
  auto bytes = ReadBytes(dir / "e_pontok.dat");
  bytes.insert(bytes.end(), {1, 2, 3, 4, 5});  // five bytes of a fourth record
  WriteBytes(dir / "e_pontok.dat", bytes);

  // 23 bytes div 6 gives 3 records.
  RecordFile<PointRecord> file(dir.Path(), "e_pontok.dat");
  EXPECT_EQ(file.Count(), 3u);
  EXPECT_EQ(file.ReadAll(), ThreePoints);
  EXPECT_EQ(file.Read(2), ThreePoints[2]);
  EXPECT_EQ(KindOfFailure([&] { file.Read(3); }), DataErrorKind::Truncated);
  // An offset held in 32 bits would wrap: 2^31 * 6 is a multiple of 2^32, so it would come out as
  // 0 and record 0 would be read.
  EXPECT_EQ(KindOfFailure([&] { file.Read(1u << 31); }), DataErrorKind::Truncated);
  // Record 2 exists but record 3 does not, and ReadExactly fails where ReadRun would give the
  // shorter run.
  EXPECT_EQ(KindOfFailure([&] { file.ReadExactly(2, 2); }), DataErrorKind::Truncated);
  // The failed reads leave the file readable.
  EXPECT_EQ(file.Read(0), ThreePoints[0]);
}

TEST(RecordFile, EmptyFileHasNoRecords) {
  TempDir dir;
  WriteBytes(dir / "atkelok.dat", {});
  EXPECT_TRUE(ReadRecordFile<CrossingRecord>(dir.Path(), "atkelok.dat").empty());
}

TEST(RecordFile, MissingFileFailsAsMissing) {
  TempDir dir;
  try {
    // The file is looked for on construction, before any read.
    RecordFile<PointRecord> file(dir.Path(), "h1pontok.dat");
    FAIL();
  } catch (const DataError& e) {
    EXPECT_EQ(e.Kind, DataErrorKind::Missing);
    EXPECT_EQ(e.File, "h1pontok.dat");
  }
}

TEST(RecordFile, NamesMatchInAnyLetterCaseAndAnExactMatchWins) {
  TempDir dir;
  const std::vector<CrossingRecord> crossings = {{2, 3, 7, 9, 1}};
  WriteRecordFile(dir.Path(), "atkelok.dat", crossings);
  EXPECT_EQ(ReadRecordFile<CrossingRecord>(dir.Path(), "Atkelok.dat"), crossings);
  EXPECT_EQ(ReadRecordFile<CrossingRecord>(dir.Path(), "ATKELOK.DAT"), crossings);

  // Appending under the other spelling extends the one file instead of making a second.
  AppendRecord(dir.Path(), "Atkelok.dat", CrossingRecord{4, 5, 1, 2, 0});
  // This needs a file system that tells letter case apart; elsewhere both spellings would name the
  // one file.
  EXPECT_FALSE(fs::exists(dir / "Atkelok.dat"));
  EXPECT_EQ(RecordFile<CrossingRecord>(dir.Path(), "atkelok.dat").Count(), 2u);

  WriteRecordFile(dir.Path(), "E_PONTOK.DAT", ThreePoints);
  // Written with WriteBytes because WriteRecordFile would match the other spelling and replace
  // that file. The two differ in count, 3 and 0, so each open below shows which one it took.
  WriteBytes(dir / "e_pontok.dat", {});
  EXPECT_EQ(RecordFile<PointRecord>(dir.Path(), "E_PONTOK.DAT").Count(), 3u);
  EXPECT_EQ(RecordFile<PointRecord>(dir.Path(), "e_pontok.dat").Count(), 0u);
}

TEST(RecordFile, CountsBeyondWhatTheReadersHoldFailAsOutOfRange) {
  struct Case {
    const char* Name;
    size_t RecordSize;
    size_t Largest;  // the most records a file may hold
    std::function<void(const fs::path&)> Open;
  };
  // Each entry only opens the file, so the limit has to be checked on construction and not at the
  // first read.
  const std::vector<Case> cases = {
      {"settlements below the alias range 30000", SettlementRecord::Size, 29999,
       [](const fs::path& d) { RecordFile<SettlementRecord>(d, "f.dat"); }},
      {"name index below 32768", NameRecord::Size, 32767,
       [](const fs::path& d) { RecordFile<NameRecord>(d, "f.dat"); }},
      {"points below the point table's 31100", PointRecord::Size, 31099,
       [](const fs::path& d) { RecordFile<PointRecord>(d, "f.dat"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TempDir dir;
    // One byte short of a record too many. For points this is 31099 * 6 + 5 = 186599 bytes, which
    // still counts as 31099; the 186600 bytes written next make 31100 and fail.
    WriteBytes(dir / "f.dat", std::vector<uint8_t>(c.Largest * c.RecordSize + c.RecordSize - 1, 0));
    EXPECT_NO_THROW(c.Open(dir.Path())) << "the largest count plus a partial record";
    WriteBytes(dir / "f.dat", std::vector<uint8_t>((c.Largest + 1) * c.RecordSize, 0));
    EXPECT_EQ(KindOfFailure([&] { c.Open(dir.Path()); }), DataErrorKind::OutOfRange);
  }
}

TEST(RecordFile, ReadRunGivesUpToKRecords) {
  TempDir dir;
  WriteRecordFile(dir.Path(), "p.dat", ThreePoints);
  RecordFile<PointRecord> file(dir.Path(), "p.dat");
  struct Case {
    const char* Name;
    size_t First, K, Expected;
  };
  // The expected length is the smaller of K and the records left: from record 2 of 3, a K of 1000
  // gives 1.
  const std::vector<Case> cases = {
      {"a run within the file", 0, 2, 2},
      {"a run of 1000 in a file of 3", 0, 1000, 3},
      {"a run from the last record", 2, 1000, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto run = file.ReadRun(c.First, c.K);
    // Stops the test on a wrong length, as front() may not be called on an empty run.
    ASSERT_EQ(run.size(), c.Expected);
    EXPECT_EQ(run.front(), ThreePoints[c.First]);
  }
  // A run starting at the count fails instead of coming back empty.
  EXPECT_EQ(KindOfFailure([&] { file.ReadRun(3, 1000); }), DataErrorKind::Truncated);
}

TEST(RecordFile, RewriteChangesOneRecordInPlace) {
  TempDir dir;
  WriteRecordFile(dir.Path(), "e_pontok.dat", ThreePoints);
  RewriteRecord(dir.Path(), "E_Pontok.dat", 1, PointRecord{99, 98, 30001});
  auto expected = ThreePoints;
  expected[1] = {99, 98, 30001};
  EXPECT_EQ(ReadRecordFile<PointRecord>(dir.Path(), "e_pontok.dat"), expected);
  // Still 3 * 6 bytes: the record was overwritten, not added at the end.
  EXPECT_EQ(fs::file_size(dir / "e_pontok.dat"), 18u);

  // An index equal to the count is refused, so a rewrite cannot serve as an append.
  EXPECT_EQ(KindOfFailure([&] { RewriteRecord(dir.Path(), "e_pontok.dat", 3, PointRecord{}); }),
            DataErrorKind::OutOfRange);
  // The largest index catches a bound check that adds one first, since SIZE_MAX + 1 wraps to 0 and
  // would pass.
  EXPECT_EQ(KindOfFailure([&] { RewriteRecord(dir.Path(), "e_pontok.dat", SIZE_MAX, PointRecord{}); }),
            DataErrorKind::OutOfRange);
  EXPECT_EQ(KindOfFailure([&] { RewriteRecord(dir.Path(), "h1pontok.dat", 0, PointRecord{}); }),
            DataErrorKind::Missing);
  // The refused rewrites changed nothing.
  EXPECT_EQ(ReadRecordFile<PointRecord>(dir.Path(), "e_pontok.dat"), expected);
}

TEST(RecordFile, AppendPutsTheRecordWhereReadersFindIt) {
  TempDir dir;
  WriteRecordFile(dir.Path(), "atkelok.dat", std::vector<CrossingRecord>{{1, 2, 3, 4, 0}});
  auto bytes = ReadBytes(dir / "atkelok.dat");
  bytes.push_back(0xAA);  // a stray byte after the last whole record
  WriteBytes(dir / "atkelok.dat", bytes);
  // The new record must start at offset 7, after the last whole record, and so covers the stray
  // byte. Put at the end of the file, offset 8, it would be read one byte out of step, with 0xAA
  // as its first field.
  AppendRecord(dir.Path(), "Atkelok.dat", CrossingRecord{5, 6, 7, 8, 3});
  const std::vector<CrossingRecord> expected = {{1, 2, 3, 4, 0}, {5, 6, 7, 8, 3}};
  EXPECT_EQ(ReadRecordFile<CrossingRecord>(dir.Path(), "atkelok.dat"), expected);
  // Two records of 7 bytes, with nothing left of the stray byte.
  EXPECT_EQ(fs::file_size(dir / "atkelok.dat"), 14u);
}

// A data file that is not there (moved away, or a link to nothing) is a failure: no file is
// made under the writer's spelling to hide the real one when it comes back.
TEST(RecordFile, AppendNeverMakesAFile) {
  TempDir dir;
  EXPECT_EQ(KindOfFailure([&] { AppendRecord(dir.Path(), "atkelok.dat", CrossingRecord{}); }), DataErrorKind::Missing);
  fs::create_symlink("moved/atkelok.dat", dir / "atkelok.dat");
  EXPECT_EQ(KindOfFailure([&] { AppendRecord(dir.Path(), "Atkelok.dat", CrossingRecord{}); }), DataErrorKind::Missing);
  std::vector<std::string> names;
  // The listing shows the link itself, although its target does not exist, and would also show a
  // file made as "Atkelok.dat".
  for (const auto& entry : fs::directory_iterator(dir.Path())) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"atkelok.dat"});
  // Asked with is_symlink because exists follows the link and would give false.
  EXPECT_TRUE(fs::is_symlink(dir / "atkelok.dat"));
  EXPECT_FALSE(fs::exists(dir / "moved"));
}

// The disk fills up part-way through the record (a file-size limit stands in for it): the file
// keeps its old length and bytes, also a stray byte the record would have covered, and the
// failure names the file as it is named on disc and the system's cause.
TEST(RecordFile, AFailedAppendPutsTheFileBackAsItWas) {
  // The second case needs more than cutting the file to its old length: the byte already written
  // over 0xAA has to be put back as well.
  const struct {
    const char* Name;
    bool StrayByte;
  } cases[] = {{"room for one byte of the record", false}, {"room for the byte over a stray byte", true}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    TempDir dir;
    WriteRecordFile(dir.Path(), "ATKELOK.DAT", std::vector<CrossingRecord>{{1, 2, 3, 4, 0}, {2, 1, 4, 3, 1}});
    auto before = ReadBytes(dir / "ATKELOK.DAT");
    if (test.StrayByte) before.push_back(0xAA);
    WriteBytes(dir / "ATKELOK.DAT", before);
    // Two records fill 14 bytes, so a limit of 15 lets one of the new record's 7 bytes through
    // before the system refuses with EFBIG. With the stray byte the file is already 15 bytes long,
    // and that one byte lands on it.
    const auto reported = RunWithFileSizeLimit(15, [&] {
      try {
        AppendRecord(dir.Path(), "atkelok.dat", CrossingRecord{5, 6, 7, 8, 3});
      } catch (const DataError& e) {
        return e.Kind == DataErrorKind::WriteFailed && e.SystemError == EFBIG && e.File == "ATKELOK.DAT";
      }
      // Reached when the append throws nothing, which counts as a failure just as a wrong kind,
      // cause or name does.
      return false;
    });
    EXPECT_EQ(reported, true);
    EXPECT_EQ(ReadBytes(dir / "ATKELOK.DAT"), before);
  }
}

TEST(RecordFile, WholeFileWriteReplacesTheFileAndLeavesNoTemporary) {
  TempDir dir;
  WriteRecordFile(dir.Path(), "e_pontok.dat", ThreePoints);
  const std::vector<PointRecord> one = {{1, 1, 1}};
  // The other spelling finds the existing file, which keeps its name on disc and takes the new
  // contents, shorter than the old.
  WriteRecordFile(dir.Path(), "E_PONTOK.DAT", one);
  EXPECT_EQ(ReadRecordFile<PointRecord>(dir.Path(), "e_pontok.dat"), one);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.Path())) names.push_back(entry.path().filename().string());
  // A single entry rules out both a leftover temporary and a second file named "E_PONTOK.DAT".
  EXPECT_EQ(names, std::vector<std::string>{"e_pontok.dat"});
}

}  // namespace
