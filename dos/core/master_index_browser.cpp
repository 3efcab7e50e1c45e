/*
 * Walks the sorted master index and finds places by stepping, by first letter, by prefix or by
 * substring. Reading goes through ReadMasterRecord, which advances the position even when the
 * record's region is disabled, so forward loops that pass over such records still end. A true
 * result also selects the name index in the shared state, so ReadName must come before the next
 * record is read.
 */
#include "dos/core/master_index_browser.h"

#include "dos/core/master_collation.h"

MasterIndexBrowser::MasterIndexBrowser(DosState& state) : state_(state), file_(state.Dir, MasterIndexFile) {}

bool MasterIndexBrowser::ReadMasterRecord(MasterIndexRecord& record) {
  record = file_.Read(position_++);
  FoundRegion = static_cast<uint8_t>(record.Region());
  FoundSlot = static_cast<uint8_t>(record.LanguagePosition());
  if (FoundRegion < 1 || FoundRegion > DosRegionCount || state_.RegionEnabled[FoundRegion] == 0) return false;
  SelectNameIndex(state_, FoundRegion, FoundSlot);
  return true;
}

DosNameRecord MasterIndexBrowser::ReadName(const MasterIndexRecord& record) {
  return ReadNameRecord(state_, state_.SelectedNameIndex, record.NameIndex);
}

bool MasterIndexBrowser::SkipMasterForward(MasterIndexRecord& record, size_t n) {
  size_t count = 0, kept = position_;
  MasterIndexRecord read;
  while (count < n && position_ < Count())
    if (ReadMasterRecord(read)) {
      ++count;
      record = read;
      kept = position_;
    }
  // Disabled records read after the last one passed are given back, and with none passed the
  // position returns to where it began.
  position_ = kept;
  return count > 0;
}

bool MasterIndexBrowser::SkipMasterBackward(MasterIndexRecord& record, size_t n) {
  size_t count = 0, kept = position_;
  MasterIndexRecord read;
  // The position is one past the current record, so two back is the record before it: from 5,
  // record 3 is read and the position becomes 4. At 1 or 0 nothing precedes, and the unsigned
  // subtraction would wrap.
  while (count < n && position_ > 1) {
    position_ -= 2;
    if (ReadMasterRecord(read)) {
      ++count;
      record = read;
      kept = position_;
    }
  }
  position_ = kept;
  return count > 0;
}

int64_t MasterIndexBrowser::MasterLetterStart(uint8_t ch) const {
  const AlphabetRecord& alphabet = state_.AlphabetTable[0];
  const size_t p = AlphabetPosition(alphabet.Upper, UpCaseChar(alphabet, ch));
  if (p == 0 || p >= state_.MasterLetterStarts.size()) return NoMasterRecord;
  const uint16_t start = state_.MasterLetterStarts[p];
  return start == NoneWord ? NoMasterRecord : start;
}

int64_t MasterIndexBrowser::FindNamePrefix(int64_t start, std::string_view text) {
  if (start < 0 || static_cast<size_t>(start) >= Count()) return NoMasterRecord;
  const AlphabetRecord& alphabet = state_.AlphabetTable[0];
  position_ = static_cast<size_t>(start);
  std::optional<size_t> lastBefore;  // the last enabled record that sorts before text
  MasterIndexRecord record;
  while (position_ < Count()) {
    if (!ReadMasterRecord(record)) continue;
    // With the name first, 0 means it begins with text; a name that is only a part of text, "ab"
    // for "abc", sorts before it.
    const int cmp = CompareNames(alphabet, ReadName(record).Name, text);
    if (cmp == 0) return static_cast<int64_t>(position_ - 1);
    if (cmp > 0) break;
    lastBefore = position_ - 1;
  }
  // The name just before the place where text would sort: the last one read, else one before
  // start.
  if (lastBefore) {
    position_ = *lastBefore + 1;
    return static_cast<int64_t>(*lastBefore);
  }
  // Looks back from the record that ended the search; when no enabled one precedes, the position
  // stays and that record is the result.
  SkipMasterBackward(record, 1);
  return static_cast<int64_t>(position_ - 1);
}

std::vector<NameHit> MasterIndexBrowser::NamesContaining(std::string_view text) {
  const AlphabetRecord& alphabet = state_.AlphabetTable[0];
  std::vector<NameHit> hits;
  MasterIndexRecord record;
  for (position_ = 0; position_ < Count();) {
    if (!ReadMasterRecord(record)) continue;
    std::string name = ReadName(record).Name;
    // Only the name is lowered, so capitals in text find nothing.
    if (LowerCaseName(alphabet, name).find(text) != std::string::npos)
      hits.push_back({std::move(name), static_cast<int64_t>(position_ - 1)});
  }
  return hits;
}
