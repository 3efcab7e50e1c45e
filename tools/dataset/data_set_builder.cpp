/*
 * Collects points, settlements, names, roads and counties as records whose numbers are their
 * positions in the vectors. Names wait in the order given until Finish sorts each language and
 * turns a settlement's names into record numbers, so a region's data has to be complete before
 * that call. Adding a point hands back the number that later roads, aliases and crossings refer
 * to. Writing the whole set finishes and writes the regions in turn, gathering their sorted name
 * indexes into one master index on the way.
 */
#include "tools/dataset/data_set_builder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/alphabets.h"
#include "engine/ce_text.h"
#include "engine/datafiles/cp1250_unicode.h"
#include "engine/datafiles/letter_start_word.h"
#include "engine/datafiles/master_index_record.h"
#include "engine/datafiles/name_record.h"
#include "engine/datafiles/record_file.h"
#include "engine/region_table.h"
#include "tools/dataset/name_indexes.h"

namespace {

std::string ToData(const std::string& utf8) { return WinToDosText(Utf8ToCp1250(utf8)); }
std::vector<LetterStartWord> AsWords(const std::vector<uint16_t>& values) {
  std::vector<LetterStartWord> words;
  for (uint16_t v : values) words.push_back({v});
  return words;
}

}  // namespace

RegionBuilder::RegionBuilder(int region, GivenText text)
    : region_(region), text_(text), languages_(RegionSetups.at(static_cast<size_t>(region - 1)).Languages) {}

std::string RegionBuilder::Stored(const std::string& text) const {
  return text_ == GivenText::DataCharset ? text : ToData(text);
}

LocalPoint RegionBuilder::Point(MapUnit x, MapUnit y) {
  Points.push_back({x, y, NoneWord});
  // Point numbers start at 1: the size after the push is the new point's number, so the first
  // point gets 1 and lies at Points[0].
  return static_cast<LocalPoint>(Points.size());
}

LocalPoint RegionBuilder::Settlement(MapUnit x, MapUnit y, std::vector<std::pair<char, std::string>> names,
                                     SettlementDetails details) {
  // Native name first, then at most one name per further language in the region's order. A
  // letter that is not one of the region's languages would leave its variant pointing at no
  // name of any index.
  if (names.empty() || names.front().first != languages_.front())
    throw std::invalid_argument("a settlement's first name is in the native language");
  // Each search starts behind the previous match, so a repeated letter or one out of order is not
  // found and throws. With three languages, giving the first and third moves from to 1 and then to
  // 3.
  for (size_t i = 0, from = 0; i < names.size(); ++i) {
    const size_t k = languages_.find(names[i].first, from);
    if (k == std::string::npos)
      throw std::invalid_argument("a settlement's names are in its region's languages, in their order");
    from = k + 1;
  }
  const auto s = static_cast<uint16_t>(Settlements.size());
  const LocalPoint p = Point(x, y);
  Points.back().SettlementRef = s;
  SettlementRecord record;
  // The record holds the position in Points, one less than the point number: point 1 is stored as
  // 0.
  record.PointIndex = static_cast<uint16_t>(p.Value() - 1);
  record.Class = details.Class;
  record.County = details.County;
  record.AreaCode = Stored(details.AreaCode);
  record.PostalCode = Stored(details.PostalCode);
  record.NameCount = static_cast<uint8_t>(names.size());
  Settlements.push_back(record);
  // Kept as a point, one entry per settlement, and turned into a settlement number in Finish.
  adminCentres_.push_back(details.AdminCentre);
  settlementNames_.emplace_back();
  for (auto& [letter, name] : names) {
    settlementNames_.back().push_back(names_.size());
    names_.push_back({s, letter, Stored(name)});
  }
  return p;
}

LocalPoint RegionBuilder::Alias(LocalPoint settlementPoint, MapUnit x, MapUnit y) {
  const uint16_t s = SettlementOf(settlementPoint);
  const LocalPoint p = Point(x, y);
  // An alias carries its settlement's number raised by AliasBase, which tells it from the
  // settlement's own point; SettlementOf throws for it.
  Points.back().SettlementRef = static_cast<uint16_t>(AliasBase + s);
  return p;
}

uint16_t RegionBuilder::SettlementOf(LocalPoint p) const {
  // Point number 0 becomes a huge index here, so at() throws for it as it does for a number past
  // the end.
  const PointRecord& point = Points.at(static_cast<size_t>(p.Value() - 1));
  if (point.KindOfPoint() != PointKind::Own) throw std::invalid_argument("not a settlement's own point");
  return point.SettlementRef;
}

void RegionBuilder::Road(LocalPoint from, LocalPoint to, uint8_t length, uint8_t roadClass, const std::string& number,
                         std::vector<ShapePointRecord> shape) {
  // The fields are a byte and a word: a count that does not fit would be stored wrapped.
  if (shape.size() > 255 || Shapes.size() + shape.size() > 65536)
    throw std::length_error("a road's shape points do not fit its ShapeCount and FirstShape");
  // Starts without a number and without shape points. RoadNumber may throw, and it runs before
  // Shapes and Roads grow, so a refused road leaves both as they were.
  RoadRecord road{from, to, length, roadClass, NoRoadName, static_cast<uint8_t>(shape.size()), 0};
  if (!number.empty()) road.RoadNameIndex = RoadNumber(number);
  if (!shape.empty()) {
    // Taken before the insert: with 10 shape points stored, a road bringing 3 gets FirstShape 10
    // and ShapeCount 3.
    road.FirstShape = static_cast<uint16_t>(Shapes.size());
    Shapes.insert(Shapes.end(), shape.begin(), shape.end());
  }
  Roads.push_back(road);
}

uint8_t RegionBuilder::RoadNumber(const std::string& number) {
  const std::string stored = Stored(number);
  auto it = std::find_if(RoadNames.begin(), RoadNames.end(), [&](const auto& r) { return r.Number == stored; });
  // RoadNameIndex 255 means no number, so a region has at most 255 numbers that roads name.
  if (it == RoadNames.end() && RoadNames.size() >= NoRoadName)
    throw std::length_error("more than 255 road numbers in one region");
  // For a new number, it is the end and the index is the old size, the place the push fills. It
  // has to be computed first, since the push may invalidate the iterator.
  const auto index = static_cast<uint8_t>(it - RoadNames.begin());
  if (it == RoadNames.end()) RoadNames.push_back({stored});
  return index;
}

uint8_t RegionBuilder::County(const std::string& code, const std::string& name) {
  // Equal codes are not merged: each call adds a record, and the caller keeps the returned index
  // for SettlementDetails.
  Counties.push_back({Stored(code), Stored(name)});
  return static_cast<uint8_t>(Counties.size() - 1);
}

void RegionBuilder::Finish() {
  // A second run would append the variants again and overwrite fields changed since the first.
  // DataSetBuilder::Write calls this too, so the guard keeps such changes.
  if (finished_) return;
  finished_ = true;
  // Sort each language's names; remember where each pending name ended up.
  std::vector<uint16_t> recordOf(names_.size());
  for (char letter : languages_) {
    std::vector<IndexEntry> entries;
    for (size_t i = 0; i < names_.size(); ++i)
      if (names_[i].Letter == letter) entries.push_back({names_[i].Name, static_cast<uint32_t>(i)});
    const std::string_view alphabet = AlphabetOfLanguage(letter);
    SortByAlphabet(entries, alphabet);
    auto& index = NameIndexes[letter];
    for (size_t r = 0; r < entries.size(); ++r) {
      // The tag is the name's place in names_, which survives the sort. If names_[7] sorts to the
      // third place of its language, recordOf[7] becomes 2.
      recordOf[entries[r].Tag] = static_cast<uint16_t>(r);
      index.emplace_back(entries[r].Name, names_[entries[r].Tag].Settlement);
    }
    std::vector<uint16_t> starts;
    // The leading :: is needed because the member map of the same name hides the function.
    for (const LetterStartWord& w : ::LetterStarts(entries, alphabet)) starts.push_back(w.FirstRecord);
    LetterStarts[letter] = starts;
  }
  for (size_t s = 0; s < Settlements.size(); ++s) {
    SettlementRecord& record = Settlements[s];
    const auto& mine = settlementNames_[s];
    // A single name is always the native one, so NameRef goes straight into the native index. With
    // more names it is the first of NameCount successive variants: if Variants holds 4, a
    // settlement with two names gets NameRef 4 and fills 4 and 5.
    if (mine.size() == 1) {
      record.NameRef = recordOf[mine[0]];
    } else {
      record.NameRef = static_cast<uint16_t>(Variants.size());
      for (size_t i : mine) Variants.push_back({names_[i].Letter, recordOf[i]});
    }
    if (adminCentres_[s]) record.AdminCentre = SettlementOf(*adminCentres_[s]);
  }
}

void RegionBuilder::Write(const std::filesystem::path& dir) const {
  WriteRegionRecords(dir, region_, *this);
  for (char letter : languages_) {
    std::vector<NameRecord> records;
    if (auto it = NameIndexes.find(letter); it != NameIndexes.end())
      for (const auto& [name, settlement] : it->second) records.push_back(NameRecord::Make(name, settlement));
    WriteRecordFile(dir, NameIndexFileName(region_, letter), records);
    // Stands in when the region has no table for this language, as before Finish: one word per
    // letter, each saying that no name begins with it.
    std::vector<uint16_t> starts(AlphabetOfLanguage(letter).size(), NoneWord);
    if (auto it = LetterStarts.find(letter); it != LetterStarts.end()) starts = it->second;
    WriteRecordFile(dir, LetterStartFileName(region_, letter), AsWords(starts));
  }
}

DataSetBuilder::DataSetBuilder(GivenText text) {
  // Added in ascending order because Region(r) looks at position r - 1.
  for (int r = 1; r <= RegionCount; ++r) regions_.emplace_back(r, text);
}

void DataSetBuilder::Finish() {
  for (RegionBuilder& region : regions_) region.Finish();
}

void DataSetBuilder::Crossing(int regionA, LocalPoint pointA, int regionB, LocalPoint pointB, uint8_t roadClass) {
  Crossings.push_back({static_cast<uint8_t>(regionA), static_cast<uint8_t>(regionB), pointA, pointB, roadClass});
}

void DataSetBuilder::Write(const std::filesystem::path& dir) {
  std::vector<MasterIndexRecord> slots;
  std::vector<IndexEntry> master;
  for (RegionBuilder& region : regions_) {
    region.Finish();
    region.Write(dir);
    for (size_t k = 0; k < region.Languages().size(); ++k) {
      auto it = region.NameIndexes.find(region.Languages()[k]);
      if (it == region.NameIndexes.end()) continue;
      for (size_t n = 0; n < it->second.size(); ++n) {
        // The tag is the place in slots of the record pushed next, so both vectors have to grow
        // together.
        master.push_back({it->second[n].first, static_cast<uint32_t>(slots.size())});
        // The slot number is ten times the region plus the language's place counted from 1: the
        // second language of region 3 gives 32. The word beside it is the record in that
        // language's index.
        slots.push_back(
            {static_cast<uint8_t>(10 * region.Region() + static_cast<int>(k) + 1), static_cast<uint16_t>(n)});
      }
    }
  }
  // Each region's indexes are sorted in their own alphabets, so the gathered names are sorted
  // afresh in the master alphabet; the tags then lead back to the slots.
  SortByAlphabet(master, MasterAlphabet);
  std::vector<MasterIndexRecord> records;
  for (const IndexEntry& e : master) records.push_back(slots[e.Tag]);
  WriteRecordFile(dir, MasterIndexFileName, records);
  WriteRecordFile(dir, MasterLetterStartFileName, LetterStarts(master, MasterAlphabet));
  // The crossing file as the maintenance tool and ZOMADOS name it; ZOMA finds it whatever the case.
  WriteRecordFile(dir, "atkelok.dat", Crossings);
}
