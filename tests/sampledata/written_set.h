#pragma once
// The sample data set as the build wrote it beside the executables, read once through the
// engine's record readers and shared by the tests of this folder.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/datafiles/crossing_link_record.h"
#include "engine/datafiles/crossing_record.h"
#include "engine/datafiles/letter_start_word.h"
#include "engine/datafiles/master_index_record.h"
#include "engine/datafiles/name_record.h"
#include "engine/datafiles/record_file.h"
#include "engine/region_table.h"
#include "tools/dataset/region_records.h"
#include "tools/sampledata/data_set.h"

struct WrittenRegion : RegionRecords {
  std::vector<std::vector<NameRecord>> NameIndexes;  // by the region's language order
  std::vector<std::vector<LetterStartWord>> LetterStarts;
};

struct WrittenDataSet {
  std::array<WrittenRegion, RegionCount> Regions;  // region 1..6 at index 0..5
  std::vector<MasterIndexRecord> MasterIndex;
  std::vector<LetterStartWord> MasterLetterStarts;
  std::vector<CrossingRecord> Crossings;
  std::vector<CrossingLink> CrossingLinks;
};

inline const std::filesystem::path& WrittenSetDir() {
  static const std::filesystem::path dir = ZOMA_SAMPLE_DATA_DIR;
  return dir;
}

// Every file of the set, read back record by record.
inline WrittenDataSet ReadWrittenSet(const std::filesystem::path& dir) {
  WrittenDataSet set;
  for (int region = 1; region <= RegionCount; ++region) {
    WrittenRegion& r = set.Regions[static_cast<size_t>(region - 1)];
    static_cast<RegionRecords&>(r) = ReadRegionRecords(dir, region);
    for (char letter : RegionSetups[static_cast<size_t>(region - 1)].Languages) {
      r.NameIndexes.push_back(ReadRecordFile<NameRecord>(dir, NameIndexFileName(region, letter)));
      r.LetterStarts.push_back(ReadRecordFile<LetterStartWord>(dir, LetterStartFileName(region, letter)));
    }
  }
  set.MasterIndex = ReadRecordFile<MasterIndexRecord>(dir, MasterIndexFileName);
  set.MasterLetterStarts = ReadRecordFile<LetterStartWord>(dir, MasterLetterStartFileName);
  set.Crossings = ReadRecordFile<CrossingRecord>(dir, CrossingsFile);  // found whatever the case
  set.CrossingLinks = ReadRecordFile<CrossingLink>(dir, CrossingLinksFile);
  return set;
}

inline const WrittenDataSet& WrittenSet() {
  static const WrittenDataSet set = ReadWrittenSet(WrittenSetDir());
  return set;
}
