#pragma once
// The whole data set as records, assembled in memory from the settlements and the finished
// network, then written through the engine's record writers.
#include <array>
#include <filesystem>
#include <vector>

#include "engine/datafiles/county_record.h"
#include "engine/datafiles/crossing_link_record.h"
#include "engine/datafiles/crossing_record.h"
#include "engine/datafiles/letter_start_word.h"
#include "engine/datafiles/master_index_record.h"
#include "engine/datafiles/name_record.h"
#include "engine/datafiles/name_variant.h"
#include "engine/datafiles/point_record.h"
#include "engine/datafiles/road_name_record.h"
#include "engine/datafiles/road_record.h"
#include "engine/datafiles/settlement_record.h"
#include "engine/datafiles/shape_point_record.h"
#include "tools/sampledata/road_network.h"
#include "tools/sampledata/settlement_selection.h"

// The crossing file as the maintenance tool and ZOMADOS name it (ZOMA finds it as "Atkelok.dat"
// whatever the case), and ZOMADOS's table of travel times between crossings.
inline constexpr std::string_view CrossingsDataFile = "atkelok.dat";
inline constexpr std::string_view CrossingLinksFile = "koztes.dat";

struct RegionRecords {
  std::vector<PointRecord> Points;
  std::vector<SettlementRecord> Settlements;
  std::vector<NameVariant> Variants;
  std::vector<RoadRecord> Roads;
  std::vector<RoadNameRecord> RoadNames;
  std::vector<ShapePointRecord> ShapePoints;
  std::vector<CountyRecord> Counties;
  std::vector<std::vector<NameRecord>> NameIndexes;  // by the region's language order
  std::vector<std::vector<LetterStartWord>> LetterStarts;
};

struct SampleDataSet {
  std::array<RegionRecords, 6> Regions;  // region 1..6 at index 0..5
  std::vector<MasterIndexRecord> MasterIndex;
  std::vector<LetterStartWord> MasterLetterStarts;
  std::vector<CrossingRecord> Crossings;
  std::vector<CrossingLink> CrossingLinks;
};

// Throws std::runtime_error when a limit of the data files would be broken.
SampleDataSet AssembleDataSet(const SettlementSet& settlements, const RoadNetwork& network);

void WriteDataSet(const SampleDataSet& set, const std::filesystem::path& dir);
