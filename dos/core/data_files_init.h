#pragma once
// ZOMADOS' start-up of its data: the fixed tables, and the ten name indexes it keeps open for
// the whole run (files 1..10: "e_idx_r.idx", "e_idx_h.idx", "e_idx_g.idx", "h1_idx_h.idx",
// "h2_idx_h.idx", "1_idx_r.idx", "2_idx_r.idx", "2_idx_h.idx", "s_idx_s.idx", "s_idx_h.idx").
#include <cstdint>
#include <filesystem>
#include <string>

#include "dos/core/dos_state.h"

// Fills the file names, alphabets, region descriptors and speeds, and sets Dir; opens nothing.
void FillDataTables(DosState& state, const std::filesystem::path& dir);

// FillDataTables, then opens the ten name indexes: a missing one is a DosRunError
// FileNotFound, so the program stops before anything is shown.
void DataFilesInit(DosState& state, const std::filesystem::path& dir);

// Road records 0 .. 10999 take part in routing (blocks from 0 while the block starts at or
// before record 10000).
void ResetRoadRange(DosState& state);

// SelectedNameIndex := the file of the region's slot; a region outside 1..6 leaves it as it was.
void SelectNameIndex(DosState& state, int region, int slot);

// One name record, unscrambled: the name as stored (DataCharset, up to 25 characters, trailing
// blanks kept, no conversion: the screen font draws the DataCharset) and its settlement.
struct DosNameRecord {
  std::string Name;
  uint16_t Settlement = 0;
};

// Record `record` (0-based) of name index `file` (1..10); a record beyond the end is a
// DosRunError ReadFailed.
DosNameRecord ReadNameRecord(DosState& state, int file, size_t record);
