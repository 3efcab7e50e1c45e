#pragma once
// The place picker's reading and searching, without widgets: a window of at most 101
// consecutive names of one name index (region mode) or of "mind.idx" over the shown regions
// (all-regions and syllable modes), the prefix search through the letter-start tables, the
// substring search, and the details of one settlement, all read from the region files on demand.
//
// Bad data never reads out of bounds: a name past its index, a settlement past its file, a
// master record of an unknown region or language, or a letter start past the index ends the
// read in progress (a window stops short, a search gives up, details stay partial).
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/datafiles/master_index_record.h"
#include "engine/datafiles/name_record.h"
#include "engine/datafiles/name_variant.h"
#include "engine/datafiles/point_types.h"
#include "engine/datafiles/record_file.h"
#include "engine/datafiles/settlement_record.h"

class MapEngine;

enum class PlaceSearchMode { Region = 0, AllRegions = 1, Syllable = 2 };

// One listed name. Region-mode rows carry the chosen region and language slot as well, so every
// row resolves the same way.
struct PlaceRow {
  std::string Name;  // code page 1250, as decoded (trailing blanks kept)
  uint16_t Settlement = 0;
  int Region = 0;
  int Slot = 0;       // 1-based position of the name's language within its region
  size_t Record = 0;  // region mode: record of the language's index; other modes: master record
};

struct PlaceWindow {
  std::vector<PlaceRow> Rows;  // at most WindowRows
  int Selected = 0;            // 0 also when Rows is empty
};

struct PlaceDetails {
  std::string RegionName;
  std::string PostalCode;               // DataCharset as stored
  std::string CountyCode;               // code page 1250; empty when it cannot be read
  std::vector<std::string> OtherNames;  // "H : Kolozsvár": letter, " : ", decoded name
};

struct SyllableHits {
  std::vector<PlaceRow> Rows;  // at most HitLimit
  bool TooMany = false;        // the limit was reached and the scan stopped
};

class PlaceSearch {
 public:
  static constexpr int HalfWindow = 50;
  static constexpr int WindowRows = 2 * HalfWindow + 1;
  static constexpr int HitLimit = 2 * HalfWindow;  // also the key page step
  static constexpr size_t MaxPrefix = 25;

  PlaceSearch(const MapEngine& map, std::filesystem::path dir);

  // Opens the name index of every language of every shown region and "mind.idx". A file that
  // cannot be opened stays closed: its names resolve to nothing.
  void OpenAllIndexes();
  void CloseAll();

  // Region mode: the region's settlement and name-variant files, then one of its languages'
  // index with its alphabet and letter starts. False when the region or slot does not exist.
  bool SelectRegion(int region);
  bool SelectLanguage(int slot);
  // Region mode takes the chosen language's alphabet and letter starts; the others the master
  // alphabet and the first 100 words of "mind.bet".
  void SetMode(PlaceSearchMode mode);

  PlaceSearchMode Mode() const { return mode_; }
  int SearchRegion() const { return searchRegion_; }
  int SearchLanguageSlot() const { return searchSlot_; }
  const std::string& SearchAlphabet() const { return alphabet_; }
  // Records of the index in use: the language's index (region mode) or "mind.idx".
  size_t Count() const;

  // The typed prefix (in syllable mode the syllable as typed so far), at most MaxPrefix letters,
  // each held as SearchText gives it.
  const std::string& Prefix() const { return prefix_; }
  // The first MaxPrefix characters of a text: the name the dialog opens at, the syllable box.
  void SetPrefix(std::string_view text);
  // A typed or clicked character; nothing once the prefix is full.
  void AddToPrefix(char ch);
  void RemoveLastLetter();
  void ClearPrefix() { prefix_.clear(); }
  // How the searches read a typed text and compare the names with it: in the data's letters
  // (Slovak ľ as the l the data writes), upper-cased with UpCaseCE (ß stays).
  static std::string SearchText(std::string_view text);

  // The window around scroll position p (0..Count()); the prefix picks the row of a small region
  // index listed whole. Nothing in syllable mode.
  PlaceWindow Window(size_t p) const;
  // The scroll position of the first name at or after the prefix; none when the prefix is empty,
  // in syllable mode, or when a read fails.
  std::optional<size_t> SearchPrefix() const;
  // The scroll position whose window selects this row: one past its record in region mode, its
  // master record in the other modes.
  size_t PositionOf(const PlaceRow& row) const;
  // The scroll position of the listed name next to the row (step +1) or before it (step -1):
  // in all-regions mode the master records of hidden regions in between are passed over. None
  // at the first or last listed name, in syllable mode, or when a read fails.
  std::optional<size_t> NeighbourPosition(const PlaceRow& row, int step) const;
  // Names of the shown regions that contain the syllable, both read as SearchText reads them, in
  // master order.
  SyllableHits SearchSyllable(std::string_view syllable) const;

  PlaceDetails Details(const PlaceRow& row) const;
  // The global point number of the row's settlement; none when it has no point on the map
  // (PointIndex 65535, past its region's points, region not loaded) or cannot be read.
  std::optional<GlobalPoint> PointOf(const PlaceRow& row) const;

  // Lower case of every letter of the alphabet in use but the blank, apostrophe, hyphen, full
  // stop, '>', digits and 'A'..'Z': the accented letters, clicked instead of typed.
  std::vector<char> SpecialLetters() const;
  // Whether a typed character enters the prefix: its letter as SearchText reads it is in the
  // alphabet.
  bool AcceptsTypedChar(char ch) const;

 private:
  std::optional<NameRecord> MasterName(const MasterIndexRecord& record) const;
  bool IsShownRegion(int region) const;
  std::optional<SettlementRecord> ReadSettlement(int region, uint16_t n) const;
  size_t LetterStartRecord(std::string_view prefix) const;

  const MapEngine& map_;
  std::filesystem::path dir_;
  PlaceSearchMode mode_ = PlaceSearchMode::Region;
  int searchRegion_ = 0;
  int searchSlot_ = 0;
  char searchLetter_ = 0;
  std::string prefix_;
  std::string alphabet_;
  std::vector<uint16_t> letterTable_;  // positions 1..100 at [0..99]; 65535 = no name

  // Readers keep a file position, so they are mutable behind the const reads.
  mutable std::unique_ptr<RecordFile<SettlementRecord>> settlements_;
  mutable std::unique_ptr<RecordFile<NameVariant>> variants_;
  mutable std::unique_ptr<RecordFile<NameRecord>> languageIndex_;
  mutable std::map<int, std::unique_ptr<RecordFile<NameRecord>>> masterIndexFiles_;  // region x 10 + slot
  mutable std::unique_ptr<RecordFile<MasterIndexRecord>> master_;
};
