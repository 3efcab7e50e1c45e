/*
 * Loads a region's point coordinates block by block into a table indexed by local point number, up
 * to the table's limit.
 */
#include "dos/core/road_points.h"

#include <algorithm>

#include "dos/core/dos_state.h"
#include "engine/datafiles/point_record.h"

PointCoordinates LoadRoadPoints(const DosState& state, int region) {
  const RegionDescriptorRecord& files = state.RegionDescriptor.at(static_cast<size_t>(region));
  DosRecordFile<PointRecord> points(state.Dir, files.PointFile);
  PointCoordinates table;
  const size_t count = std::min<size_t>(points.Count(), MaxRegionPoints);
  table.CutShort = points.Count() > count;
  table.Count = LocalPoint(static_cast<uint16_t>(count));
  table.Entries.resize(count + 1);
  for (size_t first = 0; first < count; first += RoadBlockRecords) {
    // The last block is shortened: 2300 points are read as 1000, 1000 and 300. Record 2000 lands
    // in entry 2001.
    const auto block = points.ReadRun(first, std::min(RoadBlockRecords, count - first));
    for (size_t k = 0; k < block.size(); ++k) table.Entries[first + k + 1] = {block[k].X, block[k].Y};
  }
  return table;
}
