/*
 * Lists, searches and resolves place names straight from record files. SelectRegion and then
 * SelectLanguage set up one language's index, while OpenAllIndexes opens the master index and the
 * name indexes that its records point into. SetMode decides which of the two Count, Window and
 * SearchPrefix work on, and loads the matching alphabet and letter starts. A search yields a
 * scroll position, Window turns a position into rows, and a row leads on to Details or PointOf.
 * Files that fail to open or read give empty or shortened results instead of exceptions.
 */
#include "app/place_search.h"

#include <algorithm>
#include <cassert>

#include "engine/alphabets.h"
#include "engine/ce_text.h"
#include "engine/datafiles/county_record.h"
#include "engine/datafiles/letter_start_word.h"
#include "engine/map_engine.h"
#include "engine/region_table.h"

namespace {

constexpr size_t LetterTableSize = 100;

// Turns a DataError on opening into null, which ReadOrNone and Count accept as a file without
// records. Other exceptions pass through.
template <class R>
std::unique_ptr<RecordFile<R>> OpenOrNull(const std::filesystem::path& dir, std::string_view name) {
  try {
    return std::make_unique<RecordFile<R>>(dir, name);
  } catch (const DataError&) {
    return nullptr;
  }
}

// Folds a closed file, a record number past the end and a failed read into one empty result, so
// callers have a single case to test.
template <class R>
std::optional<R> ReadOrNone(RecordFile<R>* file, size_t n) {
  if (!file || n >= file->Count()) return std::nullopt;
  try {
    return file->Read(n);
  } catch (const DataError&) {
    return std::nullopt;
  }
}

// The one reading of a typed letter, which the prefix, the syllable and the names all go through.
char SearchLetter(char ch) { return UpCaseCE(ToDataLetter(ch)); }

// The name as the search reads it reaches the prefix: it begins with it or sorts at or after it.
bool ReachesPrefix(const NameRecord& record, std::string_view prefix, std::string_view alphabet) {
  const std::string name = PlaceSearch::SearchText(DecodeNameRecord(record));
  return name.starts_with(prefix) || SortsAtOrAfter(name, prefix, alphabet);
}

}  // namespace

// The map is kept by reference and must outlive this object.
PlaceSearch::PlaceSearch(const MapEngine& map, std::filesystem::path dir) : map_(map), dir_(std::move(dir)) {}

std::string PlaceSearch::SearchText(std::string_view text) {
  std::string out(text);
  for (char& ch : out) ch = SearchLetter(ch);
  return out;
}

// The text is cut before it is converted, which is the same as cutting afterwards because
// SearchText replaces character by character and keeps the length.
void PlaceSearch::SetPrefix(std::string_view text) { prefix_ = SearchText(text.substr(0, MaxPrefix)); }

void PlaceSearch::AddToPrefix(char ch) {
  if (prefix_.size() < MaxPrefix) prefix_ += SearchLetter(ch);
}

void PlaceSearch::RemoveLastLetter() {
  if (!prefix_.empty()) prefix_.pop_back();
}

void PlaceSearch::OpenAllIndexes() {
  // The key is region times 10 plus slot, so region 3, slot 2 is stored under 32. MasterName looks
  // files up by a master record's RegionSlot, so the two encodings must stay the same.
  masterIndexFiles_.clear();
  for (int r = 1; r <= RegionCount; ++r) {
    const TOrszag& region = map_.Region(r);
    if (!region.Shown) continue;
    // The language count is capped by the size of the array, so a larger count cannot index past
    // it.
    const int languages = std::min<int>(region.LanguageCount, static_cast<int>(region.Languages.size()));
    for (int slot = 1; slot <= languages; ++slot)
      if (auto file = OpenOrNull<NameRecord>(dir_, region.Language(slot).IdxFileName))
        masterIndexFiles_[r * 10 + slot] = std::move(file);
  }
  master_ = OpenOrNull<MasterIndexRecord>(dir_, MasterIndexFileName);
}

// Mode, prefix and the chosen region and slot survive; only the files are closed. Count is then 0
// and windows are empty until files are opened again.
void PlaceSearch::CloseAll() {
  settlements_.reset();
  variants_.reset();
  languageIndex_.reset();
  masterIndexFiles_.clear();
  master_.reset();
}

bool PlaceSearch::SelectRegion(int region) {
  // A bad number is refused before anything changes, so the former selection stays in force.
  if (region < 1 || region > RegionCount) return false;
  searchRegion_ = region;
  const TOrszag& r = map_.Region(region);
  settlements_ = OpenOrNull<SettlementRecord>(dir_, r.FileNames[SettlementsFile]);
  variants_ = OpenOrNull<NameVariant>(dir_, r.FileNames[VariantsFile]);
  // The open index belongs to the former region. With it dropped and the slot at 0, region mode
  // has no names until SelectLanguage is called.
  languageIndex_.reset();
  searchSlot_ = 0;
  return true;
}

bool PlaceSearch::SelectLanguage(int slot) {
  if (searchRegion_ == 0) return false;
  const TOrszag& region = map_.Region(searchRegion_);
  if (slot < 1 || slot > region.LanguageCount || slot > static_cast<int>(region.Languages.size())) return false;
  searchSlot_ = slot;
  const TNyelv& language = region.Language(slot);
  languageIndex_ = OpenOrNull<NameRecord>(dir_, language.IdxFileName);
  searchLetter_ = language.LanguageLetter;
  // Setting the same mode again loads the new language's alphabet and letter starts. In the other
  // modes the master tables must stay, and the language's are taken on the return to region mode.
  if (mode_ == PlaceSearchMode::Region) SetMode(PlaceSearchMode::Region);
  return true;
}

void PlaceSearch::SetMode(PlaceSearchMode mode) {
  mode_ = mode;
  if (mode == PlaceSearchMode::Region) {
    alphabet_.clear();
    letterTable_.clear();
    if (searchRegion_ == 0 || searchSlot_ == 0) return;
    const TNyelv& language = map_.Region(searchRegion_).Language(searchSlot_);
    alphabet_ = language.Alphabet;
    letterTable_.assign(language.LetterStart.begin(), language.LetterStart.end());
    return;
  }
  alphabet_ = std::string(MasterAlphabet);
  // Filled with "no name" first, so that positions beyond a short file are skipped by
  // LetterStartRecord and not taken for record 0.
  letterTable_.assign(LetterTableSize, NoneWord);
  try {
    RecordFile<LetterStartWord> bet(dir_, MasterLetterStartFileName);
    const auto words = bet.ReadExactly(0, std::min(bet.Count(), LetterTableSize));
    for (size_t k = 0; k < words.size(); ++k) letterTable_[k] = words[k].FirstRecord;
  } catch (const DataError&) {
    // Without "mind.bet" every prefix search scans from the first master record.
  }
}

size_t PlaceSearch::Count() const {
  if (mode_ == PlaceSearchMode::Region) return languageIndex_ ? languageIndex_->Count() : 0;
  return master_ ? master_->Count() : 0;
}

bool PlaceSearch::IsShownRegion(int region) const {
  return region >= 1 && region <= RegionCount && map_.Region(region).Shown;
}

// A master record holds no name itself, only the region and slot of a name index and a record
// number in it. This resolves that reference through the files opened by OpenAllIndexes.
std::optional<NameRecord> PlaceSearch::MasterName(const MasterIndexRecord& record) const {
  const auto file = masterIndexFiles_.find(record.RegionSlot);
  if (file == masterIndexFiles_.end()) return std::nullopt;
  return ReadOrNone(file->second.get(), record.NameIndex);
}

PlaceWindow PlaceSearch::Window(size_t p) const {
  PlaceWindow window;
  if (mode_ == PlaceSearchMode::Syllable) return window;
  const size_t count = Count();
  if (count == 0) return window;
  p = std::min(p, count);

  if (mode_ == PlaceSearchMode::Region) {
    const size_t rows = static_cast<size_t>(WindowRows);
    size_t first = 0;
    // With 1000 records, position 500 gives first = 450 and lists records 450 to 550, with row 49
    // (record 499) selected. Position 1000 lies above 900, so first = 899 and row 100, the last
    // record, is selected. The subtractions cannot wrap, since this branch has at least 101
    // records.
    if (count > rows - 1) {
      if (p < static_cast<size_t>(HalfWindow))
        first = 0;
      else if (p > count - (rows - 1))
        first = count - rows;
      else
        first = p - HalfWindow;
    }
    std::vector<NameRecord> records;
    try {
      records = languageIndex_->ReadRun(first, count > rows - 1 ? rows : count);
    } catch (const DataError&) {
      return window;
    }
    for (size_t k = 0; k < records.size(); ++k)
      window.Rows.push_back(
          {DecodeNameRecord(records[k]), records[k].Settlement(), searchRegion_, searchSlot_, first + k});
    // If no name reaches the prefix, Selected keeps its initial 0.
    if (count <= rows - 1) {
      // A small index is listed whole and the prefix picks the row.
      if (!prefix_.empty())
        for (size_t k = 0; k < records.size(); ++k)
          if (ReachesPrefix(records[k], prefix_, alphabet_)) {
            window.Selected = static_cast<int>(k);
            break;
          }
    } else {
      // The row of record p - 1; row 0 at position 0.
      window.Selected = std::max(0, static_cast<int>(p) - 1 - static_cast<int>(first));
    }
    window.Selected = std::min(window.Selected, static_cast<int>(window.Rows.size()) - 1);
    return window;
  }

  // All regions: walk back from the position to the 51st record of a shown region.
  const size_t n = p < count ? p : count - 1;
  size_t start = 0;
  int counted = 0;
  // Testing k before decrementing it visits n down to 0 without wrapping the unsigned counter.
  // Only records of shown regions count, so the walk may cover far more than 51 records.
  for (size_t k = n + 1; k-- > 0;) {
    const auto record = ReadOrNone(master_.get(), k);
    if (!record) break;
    if (IsShownRegion(record->Region()) && ++counted == HalfWindow + 1) {
      start = k;
      break;
    }
  }
  // With 51 shown records found, the one at or nearest before the position lands in row 50. With
  // fewer, the list starts at record 0: 12 found select row 11.
  window.Selected = counted == HalfWindow + 1 ? HalfWindow : std::max(0, counted - 1);
  for (size_t k = start; k < count && window.Rows.size() < static_cast<size_t>(WindowRows); ++k) {
    const auto record = ReadOrNone(master_.get(), k);
    if (!record) break;
    if (!IsShownRegion(record->Region())) continue;
    const auto name = MasterName(*record);
    if (!name) break;
    window.Rows.push_back(
        {DecodeNameRecord(*name), name->Settlement(), record->Region(), record->LanguagePosition(), k});
  }
  // The list can stop early at an unreadable name, so the selection is pulled back to the last row
  // present, or to 0 when there is none.
  window.Selected = std::max(0, std::min(window.Selected, static_cast<int>(window.Rows.size()) - 1));
  return window;
}

// Region-mode windows select record p - 1, so record 499 has position 500, and position 0 is left
// for the top of the list.
size_t PlaceSearch::PositionOf(const PlaceRow& row) const {
  return mode_ == PlaceSearchMode::Region ? row.Record + 1 : row.Record;
}

std::optional<size_t> PlaceSearch::NeighbourPosition(const PlaceRow& row, int step) const {
  assert(step == 1 || step == -1);
  const size_t count = Count();
  if (mode_ == PlaceSearchMode::Syllable || row.Record >= count) return std::nullopt;
  if (mode_ == PlaceSearchMode::Region) {
    // From record 7 the previous name is record 6 at position 7, and the next is record 8 at
    // position 9.
    if (step < 0) return row.Record == 0 ? std::nullopt : std::optional<size_t>(row.Record);
    return row.Record + 1 < count ? std::optional<size_t>(row.Record + 2) : std::nullopt;
  }
  // The window at a master record selects the nearest listed name at or before it, so the
  // neighbour's own master record is its position.
  size_t k = row.Record;
  while (step < 0 ? k > 0 : k + 1 < count) {
    k = step < 0 ? k - 1 : k + 1;
    const auto record = ReadOrNone(master_.get(), k);
    if (!record) return std::nullopt;
    if (IsShownRegion(record->Region())) return k;
  }
  return std::nullopt;
}

// The prefix must not be empty, because its first letter is read; SearchPrefix checks this.
// Alphabet positions are 1-based, and a letter outside the alphabet gives 0 and a scan from the
// first record.
size_t PlaceSearch::LetterStartRecord(std::string_view prefix) const {
  const size_t p = AlphabetPosition(alphabet_, prefix.front());
  if (p == 0) return 0;
  const size_t last = std::min({LetterTableSize, alphabet_.size(), letterTable_.size()});
  // A letter without names passes the search on to the next letter that has some. If positions 4
  // and 5 hold 65535 and position 6 holds 1200, a prefix starting with letter 4 is searched from
  // record 1200.
  for (size_t q = p; q <= last; ++q)
    if (letterTable_[q - 1] != NoneWord) return letterTable_[q - 1];
  return 0;
}

std::optional<size_t> PlaceSearch::SearchPrefix() const {
  if (mode_ == PlaceSearchMode::Syllable || prefix_.empty()) return std::nullopt;
  const size_t count = Count();
  const size_t first = LetterStartRecord(prefix_);
  if (first >= count) return std::nullopt;  // a letter start past the index ends the search

  if (mode_ == PlaceSearchMode::Region) {
    for (size_t k = first; k < count; ++k) {
      const auto record = ReadOrNone(languageIndex_.get(), k);
      if (!record) return std::nullopt;
      // The last record is accepted without comparison, so a prefix beyond all names leads to the
      // end of the list. The result is k + 1 because region positions are one past the record.
      if (k + 1 == count || ReachesPrefix(*record, prefix_, alphabet_)) return k + 1;
    }
    return std::nullopt;
  }
  for (size_t k = first; k < count; ++k) {
    const auto record = ReadOrNone(master_.get(), k);
    if (!record) return std::nullopt;
    // This comes before the region test, so the last record is returned even when its region is
    // hidden; Window then selects the nearest shown name before it.
    if (k + 1 == count) return k;
    if (!IsShownRegion(record->Region())) continue;
    const auto name = MasterName(*record);
    if (!name) return std::nullopt;
    if (ReachesPrefix(*name, prefix_, alphabet_)) return k;
  }
  return std::nullopt;
}

// Reads the master index from start to end whatever the mode, since a syllable inside a name gets
// no help from the letter starts. It finds nothing until OpenAllIndexes has opened the files.
SyllableHits PlaceSearch::SearchSyllable(std::string_view typed) const {
  SyllableHits hits;
  if (typed.empty()) return hits;
  const std::string syllable = SearchText(typed);
  const size_t count = master_ ? master_->Count() : 0;
  for (size_t k = 0; k < count; ++k) {
    const auto record = ReadOrNone(master_.get(), k);
    if (!record) break;
    if (!IsShownRegion(record->Region())) continue;
    const auto name = MasterName(*record);
    if (!name) break;
    const std::string text = DecodeNameRecord(*name);
    if (SearchText(text).find(syllable) == std::string::npos) continue;
    hits.Rows.push_back({text, name->Settlement(), record->Region(), record->LanguagePosition(), k});
    // The flag is set as the hundredth hit is stored, so exactly 100 matching names also report
    // TooMany.
    if (static_cast<int>(hits.Rows.size()) == HitLimit) {
      hits.TooMany = true;
      break;
    }
  }
  return hits;
}

std::optional<SettlementRecord> PlaceSearch::ReadSettlement(int region, uint16_t n) const {
  if (region < 1 || region > RegionCount) return std::nullopt;
  // The selected region's file is already open and is reused; for another region the file is
  // opened for this one read and closed on return.
  if (region == searchRegion_ && settlements_) return ReadOrNone(settlements_.get(), n);
  auto file = OpenOrNull<SettlementRecord>(dir_, map_.Region(region).FileNames[SettlementsFile]);
  return ReadOrNone(file.get(), n);
}

// Fields are filled in order and each early return keeps what has been read so far, so a missing
// settlement still leaves the region's name.
PlaceDetails PlaceSearch::Details(const PlaceRow& row) const {
  PlaceDetails details;
  if (row.Region < 1 || row.Region > RegionCount) return details;
  const TOrszag& region = map_.Region(row.Region);
  details.RegionName = region.Name;
  const auto settlement = ReadSettlement(row.Region, row.Settlement);
  if (!settlement) return details;
  details.PostalCode = settlement->PostalCode;
  {
    auto counties = OpenOrNull<CountyRecord>(dir_, region.FileNames[CountiesFile]);
    if (const auto county = ReadOrNone(counties.get(), settlement->County))
      details.CountyCode = DosToWinText(county->Code);
  }
  if (settlement->NameCount <= 1) return details;

  // The plain pointer borrows either the selected region's open file or the one owned here, which
  // must therefore live until the loop ends.
  std::unique_ptr<RecordFile<NameVariant>> ownVariants;
  RecordFile<NameVariant>* variants = variants_.get();
  if (row.Region != searchRegion_ || !variants) {
    ownVariants = OpenOrNull<NameVariant>(dir_, region.FileNames[VariantsFile]);
    variants = ownVariants.get();
  }
  const int languages = std::min<int>(region.LanguageCount, static_cast<int>(region.Languages.size()));
  // The row's own language decides which name is left out below; a slot outside the region's
  // languages falls back to the letter of the language last selected.
  const char ownLetter =
      row.Slot >= 1 && row.Slot <= languages ? region.Language(row.Slot).LanguageLetter : searchLetter_;
  for (int i = 1; i <= settlement->NameCount && i <= languages; ++i) {
    // A settlement's name variants lie in consecutive records, one for each language in slot
    // order: with NameRef 200, languages 1 to 3 use records 200, 201 and 202.
    const auto variant = ReadOrNone(variants, static_cast<size_t>(settlement->NameRef) + i - 1);
    if (!variant) return details;
    const TNyelv& language = region.Language(i);
    auto index = OpenOrNull<NameRecord>(dir_, language.IdxFileName);
    const auto name = ReadOrNone(index.get(), variant->NameIndex);
    if (!name) return details;
    if (language.LanguageLetter != ownLetter)
      details.OtherNames.push_back(std::string(1, language.LanguageLetter) + " : " + DecodeNameRecord(*name));
  }
  return details;
}

std::optional<GlobalPoint> PlaceSearch::PointOf(const PlaceRow& row) const {
  const auto settlement = ReadSettlement(row.Region, row.Settlement);
  // The 65535 test must come first: adding 1 to it and casting to uint16_t below would wrap to
  // point 0.
  if (!settlement || settlement->PointIndex == NoneWord) return std::nullopt;
  const TOrszag& region = map_.Region(row.Region);
  if (!region.Loaded || region.Base == GlobalPoint(NoneWord)) return std::nullopt;
  // The stored index is 0-based and local points are 1-based. With 500 points, index 499 becomes
  // point 500 and index 500 is refused.
  if (settlement->PointIndex + 1 > region.PointCount()) return std::nullopt;
  return region.GlobalOf(LocalPoint(static_cast<uint16_t>(settlement->PointIndex + 1)));
}

std::vector<char> PlaceSearch::SpecialLetters() const {
  std::vector<char> letters;
  for (const char ch : alphabet_) {
    if (ch == ' ' || ch == '\'' || ch == '-' || ch == '.' || ch == '>') continue;
    if ((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z')) continue;
    // Lower case is for display only; AddToPrefix converts a clicked letter back through
    // SearchLetter.
    letters.push_back(LowCaseCE(ch));
  }
  return letters;
}

bool PlaceSearch::AcceptsTypedChar(char ch) const {
  // Keyboards of the region type the accented letters: each counts as the letter the prefix
  // takes for it, as a clicked letter does.
  return alphabet_.find(SearchLetter(ch)) != std::string::npos;
}
