/*
 * Builds the sample data in one fixed sequence and formats a table of its sizes. BuildSampleData
 * hands a single RoadNetwork from step to step, each working on what the earlier ones left, until
 * AssembleDataSet makes the data set from it. SummaryText only reads the finished set.
 */
#include "tools/sampledata/sample_data.h"

#include <cstdio>

#include "engine/region_table.h"
#include "tools/sampledata/base_roads.h"
#include "tools/sampledata/gazetteer.h"
#include "tools/sampledata/known_crossings.h"
#include "tools/sampledata/region_crossings.h"
#include "tools/sampledata/road_forks.h"
#include "tools/sampledata/road_hierarchy.h"
#include "tools/sampledata/road_shapes.h"
#include "tools/sampledata/spatial_grid.h"
#include "tools/sampledata/town_streets.h"

// Settlements from the extract; the local roads over them and the roads over the known bridges,
// ferries, passes and border crossings, joined into one net; classes and numbers; forks; town
// roads in the large cities; the roads across region borders cut into crossings; shapes and
// lengths; then the records of every file.
SampleDataSet BuildSampleData(const std::filesystem::path& dataDir) {
  const SettlementSet settlements = SelectSettlements(ReadGazetteerPlaces(dataDir / "settlements.tsv"),
                                                      ReadGazetteerCounties(dataDir / "counties.tsv"));
  std::vector<MapPosition> positions;
  for (const auto& s : settlements.Settlements) positions.push_back(s.Position);
  const SpatialGrid grid(positions, 100);
  // Holds settlements and grid by reference, so it must not be kept beyond this call. front()
  // needs at least one settlement.
  const RegionAt regionAt = [&](MapPosition p) {
    return settlements.Settlements[static_cast<size_t>(grid.Nearest(p, 1).front())].Region;
  };

  RoadNetwork network;
  BuildBaseRoads(network, settlements);
  AddKnownCrossingRoads(network, settlements);
  JoinComponents(network, DirtRoad, 0);
  ApplyRoadHierarchy(network, settlements, regionAt);
  AddRoadForks(network, settlements);
  // Moves road ends from city centres to alias points, but only for roads that exist by now; one
  // added later at a centre would stay there.
  AddTownStreets(network, settlements);
  // Has to come before ShapeRoads, which gives the points where it splits a road the region of the
  // road's start; that fits only when both ends share a region.
  MakeCrossings(network, regionAt);
  ShapeRoads(network);
  return AssembleDataSet(settlements, network);
}

std::string SummaryText(const SampleDataSet& set) {
  static const char* const names[] = {"Transylvania and the Banat", "Dunantul", "Alfold", "Muntenia and Oltenia",
                                      "Moldova and Dobrogea",       "Slovakia"};
  std::string out;
  char line[200];
  size_t settlements = 0, points = 0, roads = 0, nameRecords = 0;
  std::snprintf(line, sizeof line, "%-28s %11s %6s %6s %6s %7s  %s\n", "region", "settlements", "points", "roads",
                "shapes", "numbers", "names per language");
  out += line;
  for (int region = 1; region <= 6; ++region) {
    const RegionBuilder& r = set.Records.Region(region);
    std::string perLanguage;
    const std::string_view languages = r.Languages();
    for (size_t k = 0; k < languages.size(); ++k) {
      const size_t count = r.NameIndexes.at(languages[k]).size();
      // The separator must be a std::string: adding the language character to a plain literal
      // would shift a pointer instead of appending.
      perLanguage += std::string(k ? " " : "") + languages[k] + ":" + std::to_string(count);
      nameRecords += count;
    }
    // Digit, space and 26 columns line up with the 28 of the heading and total rows. snprintf cuts
    // a row at 199 characters rather than overrun the buffer.
    std::snprintf(line, sizeof line, "%d %-26s %11zu %6zu %6zu %6zu %7zu  %s\n", region, names[region - 1],
                  r.Settlements.size(), r.Points.size(), r.Roads.size(), r.Shapes.size(), r.RoadNames.size(),
                  perLanguage.c_str());
    out += line;
    settlements += r.Settlements.size();
    points += r.Points.size();
    roads += r.Roads.size();
  }
  std::snprintf(line, sizeof line, "%-28s %11zu %6zu %6zu\ncrossings %zu, crossing links %zu, master index %zu\n",
                "all", settlements, points, roads, set.Records.Crossings.size(), set.CrossingLinks.size(), nameRecords);
  out += line;
  return out;
}
