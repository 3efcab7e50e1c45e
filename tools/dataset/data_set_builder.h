#pragma once
// Builds a complete region data set in memory from a readable description and writes every file:
// points, settlements, name variants, scrambled name indexes sorted in each language's alphabet
// with their letter-start tables, roads, shape points, road numbers, counties, the master index
// with its letter-start table, and the crossings. Text is given in UTF-8 and stored in the
// DataCharset. Used by the test fixtures and the sample data tool.
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/datafiles/county_record.h"
#include "engine/datafiles/crossing_record.h"
#include "engine/datafiles/name_variant.h"
#include "engine/datafiles/point_record.h"
#include "engine/datafiles/road_name_record.h"
#include "engine/datafiles/road_record.h"
#include "engine/datafiles/settlement_record.h"
#include "engine/datafiles/shape_point_record.h"

struct SettlementDetails {
  uint8_t Class = 0;
  uint8_t County = 0;
  std::string AreaCode;    // UTF-8
  std::string PostalCode;  // UTF-8
  std::optional<LocalPoint> AdminCentre;  // the centre's own point
};

class RegionBuilder {
 public:
  explicit RegionBuilder(int region);

  // A settlement and its own point. names: language letter and UTF-8 name, native first, in the
  // region's language order.
  LocalPoint Settlement(MapUnit x, MapUnit y, std::vector<std::pair<char, std::string>> names,
                        SettlementDetails details = {});
  LocalPoint Point(MapUnit x, MapUnit y);
  // A further point of the settlement whose own point is settlementPoint.
  LocalPoint Alias(LocalPoint settlementPoint, MapUnit x, MapUnit y);
  // number: UTF-8 road number, empty for none; numbers are shared between roads.
  void Road(LocalPoint from, LocalPoint to, uint8_t length, uint8_t roadClass, const std::string& number = "",
            std::vector<ShapePointRecord> shape = {});
  uint8_t County(const std::string& code, const std::string& name);

  // The settlement record of a settlement's own point.
  uint16_t SettlementOf(LocalPoint p) const;

  int Region() const { return region_; }
  const std::string& Languages() const { return languages_; }

  // The records as they will be written; tests may break fields after Finish().
  std::vector<PointRecord> Points;
  std::vector<SettlementRecord> Settlements;
  std::vector<NameVariant> Variants;
  std::vector<RoadRecord> Roads;
  std::vector<ShapePointRecord> Shapes;
  std::vector<RoadNameRecord> RoadNames;
  std::vector<CountyRecord> Counties;
  // Per language letter: the name index in sorted order (DataCharset name, settlement) and
  // its letter-start words.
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
  int region_;
  std::string languages_;
  std::vector<PendingName> names_;
  std::vector<std::vector<size_t>> settlementNames_;  // per settlement: indexes into names_
  std::vector<std::optional<LocalPoint>> adminCentres_;
  bool finished_ = false;
};

class DataSetBuilder {
 public:
  DataSetBuilder();
  RegionBuilder& Region(int region) { return regions_.at(static_cast<size_t>(region - 1)); }
  void Crossing(int regionA, LocalPoint pointA, int regionB, LocalPoint pointB, uint8_t roadClass = 2);
  std::vector<CrossingRecord> Crossings;

  // Finishes every region and writes all six regions' files (empty files for regions without
  // data), "mind.idx", "mind.bet" and "atkelok.dat" into dir.
  void Write(const std::filesystem::path& dir);

 private:
  std::vector<RegionBuilder> regions_;
};
