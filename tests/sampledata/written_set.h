#pragma once
// The sample data set as the build wrote it beside the executables, read once through the
// engine's record readers and shared by the tests of this folder.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/datafiles/record_file.h"
#include "engine/region_table.h"
#include "tools/sampledata/data_set.h"

inline const std::filesystem::path& WrittenSetDir() {
  static const std::filesystem::path dir = ZOMA_SAMPLE_DATA_DIR;
  return dir;
}

// Every file of the set in the records of data_set.h, read back from the files.
inline SampleDataSet ReadWrittenSet(const std::filesystem::path& dir) {
  SampleDataSet set;
  for (int region = 1; region <= RegionCount; ++region) {
    RegionRecords& r = set.Regions[static_cast<size_t>(region - 1)];
    const auto names = RegionFileNames(region);
    r.Points = ReadRecordFile<PointRecord>(dir, names[0]);
    r.Settlements = ReadRecordFile<SettlementRecord>(dir, names[1]);
    r.Variants = ReadRecordFile<NameVariant>(dir, names[2]);
    r.Roads = ReadRecordFile<RoadRecord>(dir, names[3]);
    r.RoadNames = ReadRecordFile<RoadNameRecord>(dir, names[4]);
    r.ShapePoints = ReadRecordFile<ShapePointRecord>(dir, names[5]);
    r.Counties = ReadRecordFile<CountyRecord>(dir, names[6]);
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

inline const SampleDataSet& WrittenSet() {
  static const SampleDataSet set = ReadWrittenSet(WrittenSetDir());
  return set;
}
