#pragma once
// Builds a complete region data set in memory from a readable description and writes every file:
// points, settlements, name variants, scrambled name indexes sorted in each language's alphabet
// with their letter-start tables, roads, shape points, road numbers, counties, the master index
// with its letter-start table, and the crossings. Text is stored in the DataCharset; it is given
// in UTF-8, or already in the DataCharset. Used by the test fixtures and the sample data tool.
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/datafiles/crossing_record.h"
#include "engine/datafiles/shape_point_record.h"
#include "tools/dataset/region_records.h"

// How the builder's callers give their text: UTF-8 (converted for storing), or DataCharset bytes
// stored as they stand (the sample data tool converts the gazetteer's text when it reads it).
enum class GivenText { Utf8, DataCharset };

struct SettlementDetails {
  uint8_t Class = 0;
  uint8_t County = 0;
  std::string AreaCode;                   // GivenText
  std::string PostalCode;                 // GivenText
  std::optional<LocalPoint> AdminCentre;  // the centre's own point
};

class RegionBuilder : public RegionRecords {
 public:
  explicit RegionBuilder(int region, GivenText text = GivenText::Utf8);

  // A settlement and its own point. names: language letter and name, native first, in the
  // region's language order.
  LocalPoint Settlement(MapUnit x, MapUnit y, std::vector<std::pair<char, std::string>> names,
                        SettlementDetails details = {});
  LocalPoint Point(MapUnit x, MapUnit y);
  // A further point of the settlement whose own point is settlementPoint.
  LocalPoint Alias(LocalPoint settlementPoint, MapUnit x, MapUnit y);
  // number: road number, empty for none; numbers are shared between roads.
  void Road(LocalPoint from, LocalPoint to, uint8_t length, uint8_t roadClass, const std::string& number = "",
            std::vector<ShapePointRecord> shape = {});
  // The road-number record of number, added after the others when it is new: numbers given
  // before their roads are stored in the order given, the others in the order roads use them.
  uint8_t RoadNumber(const std::string& number);
  uint8_t County(const std::string& code, const std::string& name);

  // The settlement record of a settlement's own point.
  uint16_t SettlementOf(LocalPoint p) const;

  int Region() const { return region_; }
  const std::string& Languages() const { return languages_; }

  // The records of the seven files (RegionRecords) are as they will be written; tests may break
  // fields after Finish(). Per language letter: the name index in sorted order (DataCharset
  // name, settlement) and its letter-start words.
  std::map<char, std::vector<std::pair<std::string, uint16_t>>> NameIndexes;
  std::map<char, std::vector<uint16_t>> LetterStarts;

  // Sorts the name indexes, sets NameRef and the variants' NameIndex, builds the letter starts.
  void Finish();
  void Write(const std::filesystem::path& dir) const;

 private:
  struct PendingName {
    uint16_t Settlement;
    char Letter;
    std::string Name;  // DataCharset
  };
  std::string Stored(const std::string& text) const;

  int region_;
  GivenText text_;
  std::string languages_;
  std::vector<PendingName> names_;
  std::vector<std::vector<size_t>> settlementNames_;  // per settlement: indexes into names_
  std::vector<std::optional<LocalPoint>> adminCentres_;
  bool finished_ = false;
};

class DataSetBuilder {
 public:
  explicit DataSetBuilder(GivenText text = GivenText::Utf8);
  RegionBuilder& Region(int region) { return regions_.at(static_cast<size_t>(region - 1)); }
  const RegionBuilder& Region(int region) const { return regions_.at(static_cast<size_t>(region - 1)); }
  void Crossing(int regionA, LocalPoint pointA, int regionB, LocalPoint pointB, uint8_t roadClass = 2);
  std::vector<CrossingRecord> Crossings;

  // Finishes every region (RegionBuilder::Finish).
  void Finish();
  // Finishes every region and writes all six regions' files (empty files for regions without
  // data), "mind.idx", "mind.bet" and "atkelok.dat" into dir.
  void Write(const std::filesystem::path& dir);

 private:
  std::vector<RegionBuilder> regions_;
};
