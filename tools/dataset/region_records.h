#pragma once
// The records of a region's seven data files (points, settlements, name variants, roads, road
// numbers, shape points, counties), written and read whole under the region's file names.
#include <filesystem>
#include <vector>

#include "engine/datafiles/county_record.h"
#include "engine/datafiles/name_variant.h"
#include "engine/datafiles/point_record.h"
#include "engine/datafiles/road_name_record.h"
#include "engine/datafiles/road_record.h"
#include "engine/datafiles/settlement_record.h"
#include "engine/datafiles/shape_point_record.h"

struct RegionRecords {
  std::vector<PointRecord> Points;
  std::vector<SettlementRecord> Settlements;
  std::vector<NameVariant> Variants;
  std::vector<RoadRecord> Roads;
  std::vector<ShapePointRecord> Shapes;
  std::vector<RoadNameRecord> RoadNames;
  std::vector<CountyRecord> Counties;
};

void WriteRegionRecords(const std::filesystem::path& dir, int region, const RegionRecords& records);
// Throws what ReadRecordFile throws for a missing or broken file.
RegionRecords ReadRegionRecords(const std::filesystem::path& dir, int region);
