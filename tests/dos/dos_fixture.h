#pragma once
// A private directory for ZOMADOS' files with the program's tables filled for it, and writers of
// a region's point and road files given as plain record lists.
#include <string>
#include <vector>

#include "dos/core/data_files_init.h"
#include "dos/core/dos_state.h"
#include "engine/datafiles/point_record.h"
#include "engine/datafiles/record_file.h"
#include "engine/datafiles/road_record.h"
#include "tests/fixtures/temp_dir.h"

struct DosFixture {
  TempDir Dir;
  DosState State;

  DosFixture() { FillDataTables(State, Dir.Path()); }

  const RegionDescriptorRecord& Files(int region) const { return State.RegionDescriptor[static_cast<size_t>(region)]; }

  // pointCount plain points at (p, p) and the roads as given.
  void WriteRoads(int region, size_t pointCount, const std::vector<RoadRecord>& roads) {
    std::vector<PointRecord> points(pointCount);
    for (size_t i = 0; i < pointCount; ++i)
      points[i] = {static_cast<MapUnit>(i + 1), static_cast<MapUnit>(i + 1), NoneWord};
    WriteRecordFile(Dir.Path(), Files(region).PointFile, points);
    WriteRecordFile(Dir.Path(), Files(region).RoadFile, roads);
  }

  void WriteText(const std::string& name, const std::string& bytes) const {
    WriteRawFile(Dir.Path(), name, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  }
};

// A road of class 3 (60 km/h), so that `minutes` whole minutes are `minutes` km (up to 25).
inline RoadRecord RoadOfMinutes(LocalPoint from, LocalPoint to, uint8_t minutes) {
  return {from, to, static_cast<uint8_t>(minutes * 10), 3, NoRoadName, 0, 0};
}
