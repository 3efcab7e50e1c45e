#pragma once
// The fixed tables of ZOMADOS that DataFilesInit fills: the files and name languages of each
// region, the alphabets, the road speeds and the text file names. Tables numbered from 1 in the
// program's design (regions 1..6, name-index slots 1..4, languages 1..4) keep that numbering:
// their entry 0 is unused, so every Part indexes them as the design does.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

inline constexpr int DosRegionCount = 6;
inline constexpr int DosUiLanguageCount = 4;  // 1 Romanian, 2 Hungarian, 3 German, 4 Slovak
inline constexpr uint8_t DefaultUiLanguage = 2;
inline constexpr int NameIndexFileCount = 10;

inline constexpr const char* LanguageRegionSettingsFile = "zoma3.ini";
inline constexpr const char* MasterIndexFile = "mind.idx";
inline constexpr const char* MasterLetterStartFile = "mind.bet";
inline constexpr const char* CrossingFile = "atkelok.dat";
inline constexpr const char* CrossingLinkFile = "koztes.dat";

struct NameIndexSlot {
  char LanguageLetter = ' ';
  std::string IndexFile;        // the name index, e.g. "e_idx_r.idx"
  std::string LetterStartFile;  // held but never opened: only "mind.bet" is read
};

struct RegionDescriptorRecord {
  std::string SettlementFile, ShapePointFile, RoadFile, PointFile, NameVariantFile, RoadNameFile, CountyFile;
  uint8_t LanguageCount = 0;           // 1..3
  char DefaultLetter = ' ';            // the native language
  std::array<NameIndexSlot, 5> Slots;  // 1..LanguageCount filled, in the region's language order
};

struct AlphabetRecord {
  char Letter = ' ';         // the name language of a user-interface language (entries 1..4)
  std::string Lower, Upper;  // entry 0: the master alphabet, position by position, DataCharset
};

// km/h by road class; 6..9 are 0 and never used as speeds.
using SpeedTableArray = std::array<uint8_t, 11>;

using RegionDescriptorTable = std::array<RegionDescriptorRecord, DosRegionCount + 1>;
using AlphabetTableArray = std::array<AlphabetRecord, DosUiLanguageCount + 1>;
using TextFileNames = std::array<std::string, DosUiLanguageCount + 1>;

RegionDescriptorTable MakeRegionDescriptors();
AlphabetTableArray MakeAlphabetTable();
SpeedTableArray InitSpeedTable();
TextFileNames MakeHelpFileNames();   // "segit_r.txt" ..
TextFileNames MakeIntroFileNames();  // "bevez_r.txt" ..

// The name-index file (1..10) of a region's slot (1-based position of the language in the
// region, as in a master index record); nullopt for a region outside 1..6, which leaves the
// selection as it was. Regions 2, 3 and 4 have one index whatever the slot. A slot outside the
// region's languages (bad master-index data) takes the region's native index rather than a
// neighbouring region's file or one beyond the ten.
std::optional<int> NameIndexFileOf(int region, int slot);
