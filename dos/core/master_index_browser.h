#pragma once
// The place-name entry's walk over the master index "mind.idx": the names of every region and
// name language in one sorted file of 3-byte records (RegionSlot, NameIndex). The browser holds
// the file open and its position, the number of the next record to read; the current record is
// the one just read, at Position() - 1. Records of regions that are not enabled (or of a region
// outside 1..6) are passed over by every step and search. Reading a record selects the name
// index of its region and language, from which its name is read.
//
// Every record can be reached by stepping, the last one included: "mind.idx" holds no end
// marker, its last record is a place like any other.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dos/core/data_files_init.h"
#include "dos/core/dos_files.h"
#include "dos/core/dos_state.h"
#include "engine/datafiles/master_index_record.h"

inline constexpr int64_t NoMasterRecord = -1;

// One hit of the substring search: the name as stored and its record in "mind.idx".
struct NameHit {
  std::string Name;
  int64_t Record = 0;
};

class MasterIndexBrowser {
 public:
  // Opens "mind.idx" at position 0; a missing file is a DosRunError FileNotFound.
  explicit MasterIndexBrowser(DosState& state);

  size_t Count() const { return file_.Count(); }
  size_t Position() const { return position_; }
  void Seek(size_t position) { position_ = position; }

  // Reads the record at the position (which must be below Count()) and moves on. FoundRegion and
  // FoundSlot become its region and slot. True when its region is enabled; its name index is
  // then selected.
  bool ReadMasterRecord(MasterIndexRecord& record);
  // The name (as stored) and settlement of a record just read with ReadMasterRecord returning
  // true, from the name index it selected.
  DosNameRecord ReadName(const MasterIndexRecord& record);

  // Passes over up to n records of enabled regions forwards (from the position) or backwards
  // (from the record before the current one). True when at least one was passed: record is the
  // last one, the position just after it. False: the position is as it was.
  bool SkipMasterForward(MasterIndexRecord& record, size_t n);
  bool SkipMasterBackward(MasterIndexRecord& record, size_t n);

  // The MasterLetterStarts entry of the character's letter, NoMasterRecord for a character
  // outside the alphabet or a letter with which no name begins (65535).
  int64_t MasterLetterStart(uint8_t ch) const;

  // From record `start` on: the first record of an enabled region whose name begins with text;
  // when none does, the last one of an enabled region that sorts before text (the names around
  // the place where text would sort), or, when there is none, the record where the search
  // stopped. NoMasterRecord when start lies beyond the file (a letter start pointing past its
  // end included). The position is left just after the result.
  int64_t FindNamePrefix(int64_t start, std::string_view text);

  // Every name of an enabled region whose lower-case form contains text, in index order.
  std::vector<NameHit> NamesContaining(std::string_view text);

  uint8_t FoundRegion = 0, FoundSlot = 0;

 private:
  DosState& state_;
  DosRecordFile<MasterIndexRecord> file_;
  size_t position_ = 0;
};
