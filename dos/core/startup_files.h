#pragma once
// The files ZOMADOS reads once at start and the one it writes at its end:
//   "zoma3.ini"   7 characters: the user-interface language '1'..'4', then one digit per
//                 region 1..6, '1' enabled, '0' not
//   "mind.bet"    the master letter-start table, words 0..99 into MasterLetterStarts[1..100]
//   "atkelok.dat" the crossings, records 0..79 into CrossingTable[1..80]
// A missing file is a DosRunError FileNotFound. What does not fit the tables is left out: a
// "zoma3.ini" beyond 7 characters, "mind.bet" words beyond 100, crossings beyond 80. A crossing
// naming a region outside 1..6 or point 0 is held with both regions 0, so that no route uses it.
#include <cstdint>
#include <span>

#include "dos/core/dos_state.h"

// Applies the characters of "zoma3.ini" to CurrentUiLanguage and RegionEnabled. The language
// is its digit '1'..'4'; any other character, or an empty file, gives 2 (Hungarian). A region
// character is a digit, 0 disabling the region and 1..9 enabling it; a character that is not a
// digit disables it. Regions the file does not reach keep their value, characters beyond the
// seventh are ignored.
void ApplyLanguageRegionSettings(DosState& state, std::span<const uint8_t> characters);

// The seven characters written: the language ('2' for one outside 1..4) and '1' or '0' for
// each region.
std::array<uint8_t, 1 + DosRegionCount> FormatLanguageRegionSettings(const DosState& state);

void LoadStartupFiles(DosState& state);

// Rewrites "zoma3.ini" (in the letter case it has on disk) through a temporary file, so that a
// failure, a DosRunError WriteFailed, leaves the old file as it was.
void SaveLanguageRegionSettings(const DosState& state);
