/*
 * Moves a region's seven record vectors to and from their files, one file per vector, with the
 * same file constants picking the name on both sides.
 */
#include "tools/dataset/region_records.h"

#include "engine/datafiles/record_file.h"
#include "engine/region_table.h"

// The vectors are written as they stand: numbers that lead from one file to another, such as a
// road's FirstShape, are not checked against the other vector.
void WriteRegionRecords(const std::filesystem::path& dir, int region, const RegionRecords& records) {
  const auto files = RegionFileNames(region);
  WriteRecordFile(dir, files[PointsFile], records.Points);
  WriteRecordFile(dir, files[SettlementsFile], records.Settlements);
  WriteRecordFile(dir, files[VariantsFile], records.Variants);
  WriteRecordFile(dir, files[RoadsFile], records.Roads);
  WriteRecordFile(dir, files[RoadNamesFile], records.RoadNames);
  WriteRecordFile(dir, files[ShapesFile], records.Shapes);
  WriteRecordFile(dir, files[CountiesFile], records.Counties);
}

RegionRecords ReadRegionRecords(const std::filesystem::path& dir, int region) {
  // Has to pair constants and record types exactly as WriteRegionRecords does; a file added to one
  // belongs in the other. An exception from any file leaves the caller with no partial result.
  const auto files = RegionFileNames(region);
  RegionRecords records;
  records.Points = ReadRecordFile<PointRecord>(dir, files[PointsFile]);
  records.Settlements = ReadRecordFile<SettlementRecord>(dir, files[SettlementsFile]);
  records.Variants = ReadRecordFile<NameVariant>(dir, files[VariantsFile]);
  records.Roads = ReadRecordFile<RoadRecord>(dir, files[RoadsFile]);
  records.RoadNames = ReadRecordFile<RoadNameRecord>(dir, files[RoadNamesFile]);
  records.Shapes = ReadRecordFile<ShapePointRecord>(dir, files[ShapesFile]);
  records.Counties = ReadRecordFile<CountyRecord>(dir, files[CountiesFile]);
  return records;
}
