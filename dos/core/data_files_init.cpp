/*
 * Sets up the program's data at start and reads names from it afterwards. DataFilesInit fills the
 * tables first, because the index names it opens come from the region descriptors, and keeps the
 * open files in the state. SelectNameIndex stores a file number there, while ReadNameRecord reads
 * from whichever number it is given.
 */
#include "dos/core/data_files_init.h"

#include <cassert>

void FillDataTables(DosState& state, const std::filesystem::path& dir) {
  state.Dir = dir;
  state.HelpFileNames = MakeHelpFileNames();
  state.IntroFileNames = MakeIntroFileNames();
  state.AlphabetTable = MakeAlphabetTable();
  state.RegionDescriptor = MakeRegionDescriptors();
  state.SpeedTable = InitSpeedTable();
}

void DataFilesInit(DosState& state, const std::filesystem::path& dir) {
  FillDataTables(state, dir);
  // The number runs on across regions, so region 5's second slot becomes file 8, the number
  // NameIndexFileOf(5, 2) gives.
  int file = 1;
  for (int region = 1; region <= DosRegionCount; ++region) {
    const RegionDescriptorRecord& d = state.RegionDescriptor[static_cast<size_t>(region)];
    for (int slot = 1; slot <= d.LanguageCount; ++slot, ++file)
      state.NameIndexFiles[static_cast<size_t>(file)].emplace(state.Dir, d.Slots[static_cast<size_t>(slot)].IndexFile);
  }
  assert(file == NameIndexFileCount + 1);
}

void ResetRoadRange(DosState& state) {
  state.RoadRangeFirst = 0;
  state.RoadRangeLast = 10000;
}

void SelectNameIndex(DosState& state, int region, int slot) {
  if (const auto file = NameIndexFileOf(region, slot)) state.SelectedNameIndex = static_cast<uint8_t>(*file);
}

DosNameRecord ReadNameRecord(DosState& state, int file, size_t record) {
  assert(file >= 1 && file <= NameIndexFileCount);
  auto& index = state.NameIndexFiles.at(static_cast<size_t>(file));
  assert(index.has_value());  // DataFilesInit opens all ten
  const NameRecord stored = index.value().Read(record);
  return {stored.PlainName(), stored.Settlement()};
}
