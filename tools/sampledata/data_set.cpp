#include "tools/sampledata/data_set.h"

#include <algorithm>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/alphabets.h"
#include "engine/datafiles/record_file.h"
#include "engine/datafiles/record_limits.h"
#include "engine/region_table.h"
#include "tools/dataset/name_indexes.h"
#include "tools/sampledata/crossing_times.h"
#include "tools/sampledata/road_shapes.h"

namespace {

constexpr size_t MaxRegionPoints = 7100;  // ZOMADOS's tables of one region

void Require(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error("sample data limit broken: " + what);
}

// The order in which roads of a region are taken into a graph: motorways, European, national,
// town, county and dirt roads.
int Priority(uint8_t roadClass) {
  switch (roadClass) {
    case Motorway: return 0;
    case EuropeanRoad: return 1;
    case NationalRoad: return 2;
    case TownRoad: return 3;
    case CountyRoad: return 4;
    default: return 5;
  }
}

// "DN1" < "DN1A" < "DN2" < "DN10"; "I/18" < "I/50".
bool NumberBefore(const std::string& a, const std::string& b) {
  auto split = [](const std::string& s) {
    size_t i = 0;
    while (i < s.size() && !(s[i] >= '0' && s[i] <= '9')) ++i;
    size_t j = i;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
    return std::make_tuple(s.substr(0, i), j > i ? std::stoi(s.substr(i, j - i)) : -1, s.substr(j));
  };
  return split(a) < split(b);
}

// Roads of one region in file order: first those of a breadth-first tree from the region's
// largest settlement (higher classes first at every point), so that every prefix of the file
// that holds them joins the whole region; then the others by class and position.
std::vector<int> RoadOrder(const RoadNetwork& network, const std::vector<int>& roads, int start,
                           const std::vector<int>& localPoint) {
  std::map<int, std::vector<int>> at;
  for (int e : roads) {
    at[network.Edges[static_cast<size_t>(e)].A].push_back(e);
    at[network.Edges[static_cast<size_t>(e)].B].push_back(e);
  }
  auto before = [&](int x, int y) {
    const NetEdge& a = network.Edges[static_cast<size_t>(x)];
    const NetEdge& b = network.Edges[static_cast<size_t>(y)];
    const auto ka = std::make_tuple(Priority(a.Class), std::min(localPoint[a.A], localPoint[a.B]),
                                    std::max(localPoint[a.A], localPoint[a.B]), x);
    const auto kb = std::make_tuple(Priority(b.Class), std::min(localPoint[b.A], localPoint[b.B]),
                                    std::max(localPoint[b.A], localPoint[b.B]), y);
    return ka < kb;
  };
  for (auto& [node, edges] : at) std::sort(edges.begin(), edges.end(), before);
  std::vector<int> order;
  std::map<int, bool> seen = {{start, true}};
  std::vector<bool> inTree(network.Edges.size(), false);
  std::deque<int> queue = {start};
  while (!queue.empty()) {
    const int node = queue.front();
    queue.pop_front();
    for (int e : at[node]) {
      const int next = network.Other(network.Edges[static_cast<size_t>(e)], node);
      if (seen[next]) continue;
      seen[next] = true;
      inTree[static_cast<size_t>(e)] = true;
      order.push_back(e);
      queue.push_back(next);
    }
  }
  std::vector<int> rest;
  for (int e : roads)
    if (!inTree[static_cast<size_t>(e)]) rest.push_back(e);
  std::sort(rest.begin(), rest.end(), before);
  order.insert(order.end(), rest.begin(), rest.end());
  return order;
}

}  // namespace

SampleDataSet AssembleDataSet(const SettlementSet& settlements, const RoadNetwork& network) {
  SampleDataSet out;
  const auto& all = settlements.Settlements;

  // Region-local numbers of settlements, counties and points.
  std::array<std::vector<int>, 6> regionSettlements;
  std::vector<int> localSettlement(all.size());
  for (size_t s = 0; s < all.size(); ++s) {
    auto& list = regionSettlements[static_cast<size_t>(all[s].Region - 1)];
    localSettlement[s] = static_cast<int>(list.size());
    list.push_back(static_cast<int>(s));
  }
  std::vector<int> localCounty(settlements.Counties.size());
  std::array<int, 6> countyCount{};
  for (size_t c = 0; c < settlements.Counties.size(); ++c) {
    const SampleCounty& county = settlements.Counties[c];
    localCounty[c] = countyCount[static_cast<size_t>(county.Region - 1)]++;
    out.Regions[static_cast<size_t>(county.Region - 1)].Counties.push_back({county.Code, county.Name});
  }
  std::vector<int> localPoint(network.Nodes.size(), 0);
  size_t totalPoints = 0;
  for (int region = 1; region <= 6; ++region) {
    RegionRecords& r = out.Regions[static_cast<size_t>(region - 1)];
    auto add = [&](int node, uint16_t settlementRef) {
      const NetNode& n = network.Nodes[static_cast<size_t>(node)];
      r.Points.push_back({static_cast<MapUnit>(n.Position.X), static_cast<MapUnit>(n.Position.Y), settlementRef});
      localPoint[static_cast<size_t>(node)] = static_cast<int>(r.Points.size());
    };
    for (int s : regionSettlements[static_cast<size_t>(region - 1)]) add(s, static_cast<uint16_t>(localSettlement[s]));
    for (size_t node = 0; node < network.Nodes.size(); ++node) {
      const NetNode& n = network.Nodes[node];
      if (n.Region == region && n.Kind == NodeKind::Alias)
        add(static_cast<int>(node),
            static_cast<uint16_t>(AliasBase + localSettlement[static_cast<size_t>(n.Settlement)]));
    }
    for (size_t node = 0; node < network.Nodes.size(); ++node) {
      const NetNode& n = network.Nodes[node];
      if (n.Region == region && n.Kind == NodeKind::Plain) add(static_cast<int>(node), NoneWord);
    }
    Require(r.Points.size() <= MaxRegionPoints, "more than 7100 points in region " + std::to_string(region));
    Require(regionSettlements[static_cast<size_t>(region - 1)].size() < AliasBase, "too many settlements");
    totalPoints += r.Points.size();
  }
  Require(totalPoints < PointTableSize, "31100 points or more in all");

  for (int region = 1; region <= 6; ++region) {
    RegionRecords& r = out.Regions[static_cast<size_t>(region - 1)];
    const std::string_view languages = RegionSetups[static_cast<size_t>(region - 1)].Languages;
    const auto& members = regionSettlements[static_cast<size_t>(region - 1)];

    // Name indexes: record of each settlement's name in each language.
    std::vector<std::vector<int>> nameRecord(languages.size(), std::vector<int>(members.size(), -1));
    for (size_t k = 0; k < languages.size(); ++k) {
      std::vector<IndexEntry> entries;
      for (size_t local = 0; local < members.size(); ++local) {
        const std::string& name = all[static_cast<size_t>(members[local])].Names[k];
        if (!name.empty()) entries.push_back({name, static_cast<uint32_t>(local)});
      }
      const std::string_view alphabet = AlphabetOfLanguage(languages[k]);
      SortByAlphabet(entries, alphabet);
      Require(entries.size() <= 32767, "name index too long");
      std::vector<NameRecord> index;
      for (size_t i = 0; i < entries.size(); ++i) {
        Require(entries[i].Name.size() <= 25, "name longer than 25");
        nameRecord[k][entries[i].Tag] = static_cast<int>(i);
        index.push_back(NameRecord::Make(entries[i].Name, static_cast<uint16_t>(entries[i].Tag)));
      }
      r.NameIndexes.push_back(std::move(index));
      r.LetterStarts.push_back(LetterStarts(entries, alphabet));
    }

    for (size_t local = 0; local < members.size(); ++local) {
      const SampleSettlement& s = all[static_cast<size_t>(members[local])];
      SettlementRecord record;
      record.PointIndex = static_cast<uint16_t>(localPoint[static_cast<size_t>(members[local])] - 1);
      record.Class = s.Class;
      record.County = static_cast<uint8_t>(localCounty[static_cast<size_t>(s.County)]);
      record.AreaCode = s.AreaCode;
      record.NameCount = static_cast<uint8_t>(s.NameCount());
      if (record.NameCount == 1) {
        record.NameRef = static_cast<uint16_t>(nameRecord[0][local]);
      } else {
        record.NameRef = static_cast<uint16_t>(r.Variants.size());
        for (size_t k = 0; k < record.NameCount; ++k)
          r.Variants.push_back({languages[k], static_cast<uint16_t>(nameRecord[k][local])});
      }
      if (s.AdminCentre >= 0) {
        Require(all[static_cast<size_t>(s.AdminCentre)].Region == region, "administrative centre in another region");
        record.AdminCentre = static_cast<uint16_t>(localSettlement[static_cast<size_t>(s.AdminCentre)]);
      }
      r.Settlements.push_back(record);
    }

    // Roads, their numbers and shapes.
    std::vector<int> roads;
    std::vector<std::string> numbers;
    for (size_t e = 0; e < network.Edges.size(); ++e) {
      const NetEdge& edge = network.Edges[e];
      if (edge.Removed || network.Nodes[static_cast<size_t>(edge.A)].Region != region) continue;
      Require(network.Nodes[static_cast<size_t>(edge.B)].Region == region, "a road between two regions");
      roads.push_back(static_cast<int>(e));
      if (!edge.Number.empty()) numbers.push_back(edge.Number);
    }
    std::sort(numbers.begin(), numbers.end(), NumberBefore);
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    Require(numbers.size() <= 255, "more than 255 road numbers in region " + std::to_string(region));
    for (const auto& n : numbers) r.RoadNames.push_back({n});
    if (roads.empty()) continue;
    int start = members.empty() ? network.Edges[static_cast<size_t>(roads[0])].A : members[0];
    for (int s : members)
      if (all[static_cast<size_t>(s)].Population > all[static_cast<size_t>(start)].Population) start = s;
    for (int e : RoadOrder(network, roads, start, localPoint)) {
      const NetEdge& edge = network.Edges[static_cast<size_t>(e)];
      Require(edge.Shape.size() <= MaxShapePoints, "more than 50 shape points on a road");
      Require(edge.Length >= 1 && edge.Length <= MaxRoadLength, "road length outside 0.1..25.5 km");
      RoadRecord record;
      record.From = static_cast<LocalPoint>(localPoint[static_cast<size_t>(edge.A)]);
      record.To = static_cast<LocalPoint>(localPoint[static_cast<size_t>(edge.B)]);
      record.Length = static_cast<uint8_t>(edge.Length);
      record.Class = edge.Class;
      if (!edge.Number.empty())
        record.RoadNameIndex = static_cast<uint8_t>(
            std::lower_bound(numbers.begin(), numbers.end(), edge.Number, NumberBefore) - numbers.begin());
      record.ShapeCount = static_cast<uint8_t>(edge.Shape.size());
      record.FirstShape = edge.Shape.empty() ? 0 : static_cast<uint16_t>(r.ShapePoints.size());
      for (const auto& p : edge.Shape) r.ShapePoints.push_back({static_cast<MapUnit>(p.X), static_cast<MapUnit>(p.Y)});
      Require(r.ShapePoints.size() <= 65536, "more than 65536 shape points in region " + std::to_string(region));
      r.Roads.push_back(record);
    }
  }

  // The master index over every region and language.
  std::vector<IndexEntry> master;
  for (int region = 1; region <= 6; ++region) {
    const RegionRecords& r = out.Regions[static_cast<size_t>(region - 1)];
    for (size_t k = 0; k < r.NameIndexes.size(); ++k)
      for (size_t i = 0; i < r.NameIndexes[k].size(); ++i)
        master.push_back({r.NameIndexes[k][i].PlainName(), static_cast<uint32_t>(((region * 10 + k + 1) << 16) | i)});
  }
  SortByAlphabet(master, MasterAlphabet);
  Require(master.size() <= 65535, "master index too long");
  for (const auto& e : master)
    out.MasterIndex.push_back({static_cast<uint8_t>(e.Tag >> 16), static_cast<uint16_t>(e.Tag & 0xFFFF)});
  out.MasterLetterStarts = LetterStarts(master, MasterAlphabet);

  Require(network.Crossings.size() <= 80, "more than 80 crossings");
  for (const NetCrossing& c : network.Crossings) {
    const NetNode& a = network.Nodes[static_cast<size_t>(c.NodeA)];
    const NetNode& b = network.Nodes[static_cast<size_t>(c.NodeB)];
    out.Crossings.push_back({static_cast<uint8_t>(a.Region), static_cast<uint8_t>(b.Region),
                             static_cast<LocalPoint>(localPoint[static_cast<size_t>(c.NodeA)]),
                             static_cast<LocalPoint>(localPoint[static_cast<size_t>(c.NodeB)]), c.Class});
  }
  out.CrossingLinks = ComputeCrossingLinks(out);
  return out;
}

void WriteDataSet(const SampleDataSet& set, const std::filesystem::path& dir) {
  for (int region = 1; region <= 6; ++region) {
    const RegionRecords& r = set.Regions[static_cast<size_t>(region - 1)];
    const auto names = RegionFileNames(region);
    WriteRecordFile(dir, names[0], r.Points);
    WriteRecordFile(dir, names[1], r.Settlements);
    WriteRecordFile(dir, names[2], r.Variants);
    WriteRecordFile(dir, names[3], r.Roads);
    WriteRecordFile(dir, names[4], r.RoadNames);
    WriteRecordFile(dir, names[5], r.ShapePoints);
    WriteRecordFile(dir, names[6], r.Counties);
    const std::string_view languages = RegionSetups[static_cast<size_t>(region - 1)].Languages;
    for (size_t k = 0; k < languages.size(); ++k) {
      WriteRecordFile(dir, NameIndexFileName(region, languages[k]), r.NameIndexes[k]);
      WriteRecordFile(dir, LetterStartFileName(region, languages[k]), r.LetterStarts[k]);
    }
  }
  WriteRecordFile(dir, MasterIndexFileName, set.MasterIndex);
  WriteRecordFile(dir, MasterLetterStartFileName, set.MasterLetterStarts);
  WriteRecordFile(dir, CrossingsDataFile, set.Crossings);
  WriteRecordFile(dir, CrossingLinksFile, set.CrossingLinks);
}
