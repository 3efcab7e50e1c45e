#pragma once
// The global state of ZOMADOS, one instance for the whole run: the tables DataFilesInit fills,
// the settings and start-up files, the ten open name indexes, the chosen regions, the last
// route and the last road search. Every routine takes it by reference; a test makes a fresh one.
// Fields keep the names of the program's design; tables numbered from 1 there have an unused
// entry 0 here.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "dos/core/data_tables.h"
#include "dos/core/dos_files.h"
#include "dos/core/road_search.h"
#include "dos/core/route_tables.h"
#include "engine/datafiles/crossing_record.h"
#include "engine/datafiles/name_record.h"
#include "engine/datafiles/point_types.h"

inline constexpr size_t MaxMasterLetters = 100;
inline constexpr size_t MaxCrossings = 80;

struct DosState {
  std::filesystem::path Dir = ".";  // the current directory, where every file of the program is

  // DataFilesInit.
  TextFileNames HelpFileNames, IntroFileNames;
  AlphabetTableArray AlphabetTable;
  RegionDescriptorTable RegionDescriptor;
  SpeedTableArray SpeedTable{};
  std::array<std::optional<DosRecordFile<NameRecord>>, NameIndexFileCount + 1> NameIndexFiles;
  uint8_t SelectedNameIndex = 1;  // 1..10

  // ResetRoadRange: the road records taken into a graph.
  size_t RoadRangeFirst = 0, RoadRangeLast = 10000;

  // LoadStartupFiles.
  uint8_t CurrentUiLanguage = DefaultUiLanguage;            // 1..4
  std::array<uint8_t, DosRegionCount + 1> RegionEnabled{};  // 1 drawn and offered, 0 not
  std::array<uint16_t, MaxMasterLetters + 1> MasterLetterStarts = MasterLettersNone();
  std::array<CrossingRecord, MaxCrossings + 1> CrossingTable{};
  uint16_t CrossingCount = 0;  // records held in CrossingTable, at most 80

  // The places chosen in the place-name entry, and the region whose files the route display
  // uses.
  uint8_t StartRegion = 1, DestinationRegion = 1, CurrentRegion = 1;

  RouteTables Route;
  RoadSearchResults Search;  // RoadTimes and PathPoints of the last road search

 private:
  // A letter that "mind.bet" gives no word for has no names, as a word of 65535 says.
  static std::array<uint16_t, MaxMasterLetters + 1> MasterLettersNone() {
    std::array<uint16_t, MaxMasterLetters + 1> words;
    words.fill(NoneWord);
    return words;
  }
};
