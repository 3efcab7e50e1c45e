// The build's data set is what the builder makes from the committed extract, byte for byte: the
// same extract always gives the same files.
#include <gtest/gtest.h>

#include "tests/fixtures/file_bytes.h"
#include "tests/fixtures/temp_dir.h"
#include "tests/sampledata/written_set.h"
#include "tools/sampledata/sample_data.h"

namespace {

TEST(SampleDataBuild, RebuildingGivesTheSameBytes) {
  TempDir dir;
  SampleDataSet set = BuildSampleData(ZOMA_GAZETTEER_DIR);
  WriteDataSet(set, dir.Path());
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    const auto name = entry.path().filename();
    SCOPED_TRACE(name.string());
    ASSERT_TRUE(std::filesystem::exists(WrittenSetDir() / name));
    EXPECT_TRUE(ReadBytes(entry.path()) == ReadBytes(WrittenSetDir() / name));
    ++files;
  }
  // 7 files per region, an index and a letter-start file per language (10), and mind.idx,
  // mind.bet, atkelok.dat, koztes.dat.
  EXPECT_EQ(files, 6u * 7 + 2 * 10 + 4);
}

}  // namespace
