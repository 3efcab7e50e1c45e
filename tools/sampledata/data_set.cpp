/*
 * Turns the settlements and the road network into the records of six regions, checks them against
 * the limits of the data files, and writes the result. Points are numbered for all regions first,
 * because aliases, administrative centres, roads and crossings refer to points by their number
 * within a region. Each region is then filled with points, road numbers and roads, in that order,
 * and the crossings follow once all regions are complete. Only then is the builder finished, the
 * index sizes checked and the crossing links computed. A broken limit ends the assembly with an
 * exception, before anything is written.
 */
#include "tools/sampledata/data_set.h"

#include <algorithm>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/datafiles/record_file.h"
#include "engine/datafiles/record_limits.h"
#include "engine/region_table.h"
#include "tools/sampledata/crossing_times.h"
#include "tools/sampledata/road_shapes.h"

namespace {

constexpr size_t MaxRegionPoints = 7100;  // ZOMADOS's tables of one region

// Checks one limit and throws std::runtime_error with the text of what was broken. It is called
// ahead of the narrowing casts and builder calls that depend on the limit.
void Require(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error("sample data limit broken: " + what);
}

// The order in which roads of a region are taken into a graph: motorways, European, national,
// town, county and dirt roads.
int Priority(uint8_t roadClass) {
  // A smaller result is taken earlier. Any class not named here falls to the default and comes
  // last.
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
  // Cuts a number into the text before its first digits, those digits as an integer, and the
  // remainder: "DN1A" becomes ("DN", 1, "A") and "DN10" becomes ("DN", 10, ""). Comparing integers
  // is what puts DN2 before DN10, which plain text order would not.
  auto split = [](const std::string& s) {
    size_t i = 0;
    while (i < s.size() && !(s[i] >= '0' && s[i] <= '9')) ++i;
    size_t j = i;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
    // Text without digits gets -1 and so sorts ahead of the same prefix with a number.
    return std::make_tuple(s.substr(0, i), j > i ? std::stoi(s.substr(i, j - i)) : -1, s.substr(j));
  };
  return split(a) < split(b);
}

// Roads of one region in file order: first those of a breadth-first tree from the region's
// largest settlement (higher classes first at every point), so that every prefix of the file
// that holds them joins the whole region; then the others by class and position.
std::vector<int> RoadOrder(const RoadNetwork& network, const std::vector<int>& roads, int start,
                           const std::vector<int>& localPoint) {
  // The roads at each node, every road entered under both of its ends so that the search can
  // follow it either way.
  std::map<int, std::vector<int>> at;
  for (int e : roads) {
    at[network.Edges[static_cast<size_t>(e)].A].push_back(e);
    at[network.Edges[static_cast<size_t>(e)].B].push_back(e);
  }
  auto before = [&](int x, int y) {
    const NetEdge& a = network.Edges[static_cast<size_t>(x)];
    const NetEdge& b = network.Edges[static_cast<size_t>(y)];
    // Class first, then the lower and the higher point number, so the direction of a road does not
    // matter. The edge index comes last and makes the order total: parallel roads of one class
    // still get the same order on each run.
    const auto ka = std::make_tuple(Priority(a.Class), std::min(localPoint[a.A], localPoint[a.B]),
                                    std::max(localPoint[a.A], localPoint[a.B]), x);
    const auto kb = std::make_tuple(Priority(b.Class), std::min(localPoint[b.A], localPoint[b.B]),
                                    std::max(localPoint[b.A], localPoint[b.B]), y);
    return ka < kb;
  };
  for (auto& [node, edges] : at) std::sort(edges.begin(), edges.end(), before);
  std::vector<int> order;
  std::map<int, bool> seen = {{start, true}};
  // Indexed by the edge's number in the whole network, not by its position in `roads`.
  std::vector<bool> inTree(network.Edges.size(), false);
  std::deque<int> queue = {start};
  while (!queue.empty()) {
    const int node = queue.front();
    queue.pop_front();
    for (int e : at[node]) {
      const int next = network.Other(network.Edges[static_cast<size_t>(e)], node);
      // A road to a point already reached would close a loop. With roads 1-2, 1-3 and 2-3 and a
      // start at 1, the first two form the tree and 2-3 is left for the rest.
      if (seen[next]) continue;
      seen[next] = true;
      inTree[static_cast<size_t>(e)] = true;
      order.push_back(e);
      queue.push_back(next);
    }
  }
  // Besides the loops, this takes the roads that cannot be reached from the start, so each road of
  // the region is in the result even when the network is not connected.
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
  DataSetBuilder& set = out.Records;
  const auto& all = settlements.Settlements;

  // Region-local numbers of settlements and counties.
  std::array<std::vector<int>, 6> regionSettlements;
  std::vector<int> localSettlement(all.size());
  for (size_t s = 0; s < all.size(); ++s) {
    // Regions are numbered 1 to 6 and used as array indexes at Region - 1; other values must not
    // reach this function.
    auto& list = regionSettlements[static_cast<size_t>(all[s].Region - 1)];
    localSettlement[s] = static_cast<int>(list.size());
    list.push_back(static_cast<int>(s));
  }
  std::vector<uint8_t> localCounty(settlements.Counties.size());
  for (size_t c = 0; c < settlements.Counties.size(); ++c) {
    const SampleCounty& county = settlements.Counties[c];
    // Counties are registered before any settlement, because a settlement's details carry the
    // county's number within its region.
    localCounty[c] = set.Region(county.Region).County(county.Code, county.Name);
  }

  // Each region's points in file order: the settlements' own points (node s is settlement s),
  // then the alias points, then the plain points.
  std::array<std::vector<int>, 6> regionNodes;
  std::vector<int> localPoint(network.Nodes.size(), 0);
  size_t totalPoints = 0;
  for (int region = 1; region <= 6; ++region) {
    auto& nodes = regionNodes[static_cast<size_t>(region - 1)];
    // Settlement indexes serve as node indexes here, which holds only while node s of the network
    // is settlement s.
    nodes = regionSettlements[static_cast<size_t>(region - 1)];
    for (NodeKind kind : {NodeKind::Alias, NodeKind::Plain})
      for (size_t node = 0; node < network.Nodes.size(); ++node)
        if (network.Nodes[node].Region == region && network.Nodes[node].Kind == kind)
          nodes.push_back(static_cast<int>(node));
    // Local numbers start at 1 in every region, so a number identifies a point only together with
    // its region.
    for (size_t i = 0; i < nodes.size(); ++i) localPoint[static_cast<size_t>(nodes[i])] = static_cast<int>(i + 1);
    Require(nodes.size() <= MaxRegionPoints, "more than 7100 points in region " + std::to_string(region));
    Require(regionSettlements[static_cast<size_t>(region - 1)].size() < AliasBase, "too many settlements");
    totalPoints += nodes.size();
  }
  Require(totalPoints < PointTableSize, "31100 points or more in all");

  for (int region = 1; region <= 6; ++region) {
    RegionBuilder& r = set.Region(region);
    const std::string_view languages = r.Languages();
    const auto& members = regionSettlements[static_cast<size_t>(region - 1)];

    // The points in the order numbered above, the settlements with their names.
    const auto& nodes = regionNodes[static_cast<size_t>(region - 1)];
    // Points must be added in exactly this order, since localPoint, used for the roads and
    // crossings below, was derived from it. The first members.size() entries are the settlements.
    for (size_t i = 0; i < nodes.size(); ++i) {
      const NetNode& n = network.Nodes[static_cast<size_t>(nodes[i])];
      const auto x = static_cast<MapUnit>(n.Position.X), y = static_cast<MapUnit>(n.Position.Y);
      if (i >= members.size() && n.Kind == NodeKind::Alias) {
        // The alias names its settlement by local number, which would denote another point in a
        // different region.
        Require(all[static_cast<size_t>(n.Settlement)].Region == region, "an alias point away from its settlement");
        r.Alias(static_cast<LocalPoint>(localPoint[static_cast<size_t>(n.Settlement)]), x, y);
      } else if (i >= members.size()) {
        r.Point(x, y);
      } else {
        const SampleSettlement& s = all[static_cast<size_t>(members[i])];
        std::vector<std::pair<char, std::string>> names;
        for (size_t k = 0; k < static_cast<size_t>(s.NameCount()); ++k) {
          Require(s.Names[k].size() <= 25, "name longer than 25");
          // The k-th name belongs to the k-th language of the region, so the two lists must be in
          // the same order.
          names.emplace_back(languages[k], s.Names[k]);
        }
        SettlementDetails details;
        details.Class = s.Class;
        details.County = localCounty[static_cast<size_t>(s.County)];
        details.AreaCode = s.AreaCode;
        // A negative index means that the settlement has no administrative centre, and the field
        // keeps its default.
        if (s.AdminCentre >= 0) {
          Require(all[static_cast<size_t>(s.AdminCentre)].Region == region, "administrative centre in another region");
          details.AdminCentre = static_cast<LocalPoint>(localPoint[static_cast<size_t>(s.AdminCentre)]);
        }
        r.Settlement(x, y, std::move(names), details);
      }
    }

    // Roads, their numbers and shapes.
    std::vector<int> roads;
    std::vector<std::string> numbers;
    for (size_t e = 0; e < network.Edges.size(); ++e) {
      const NetEdge& edge = network.Edges[e];
      // A road belongs to the region of its end A, so each one that was not removed is taken in
      // exactly one region.
      if (edge.Removed || network.Nodes[static_cast<size_t>(edge.A)].Region != region) continue;
      Require(network.Nodes[static_cast<size_t>(edge.B)].Region == region, "a road between two regions");
      roads.push_back(static_cast<int>(e));
      if (!edge.Number.empty()) numbers.push_back(edge.Number);
    }
    std::sort(numbers.begin(), numbers.end(), NumberBefore);
    // unique drops only neighbours that are equal, hence the sort before it.
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    Require(numbers.size() <= 255, "more than 255 road numbers in region " + std::to_string(region));
    for (const auto& n : numbers) r.RoadNumber(n);
    if (roads.empty()) continue;
    // Without settlements the search starts at an end of the first road. That node is no
    // settlement, but the loop below is then empty and never looks up its population. Among equal
    // populations the earlier settlement stays.
    int start = members.empty() ? network.Edges[static_cast<size_t>(roads[0])].A : members[0];
    for (int s : members)
      if (all[static_cast<size_t>(s)].Population > all[static_cast<size_t>(start)].Population) start = s;
    for (int e : RoadOrder(network, roads, start, localPoint)) {
      const NetEdge& edge = network.Edges[static_cast<size_t>(e)];
      Require(edge.Shape.size() <= MaxShapePoints, "more than 50 shape points on a road");
      // Lengths are in units of 100 m and are cast to uint8_t below: 255 is 25.5 km, while 256
      // would turn into 0.
      Require(edge.Length >= 1 && edge.Length <= MaxRoadLength, "road length outside 0.1..25.5 km");
      Require(r.Shapes.size() + edge.Shape.size() <= 65536,
              "more than 65536 shape points in region " + std::to_string(region));
      std::vector<ShapePointRecord> shape;
      for (const auto& p : edge.Shape) shape.push_back({static_cast<MapUnit>(p.X), static_cast<MapUnit>(p.Y)});
      r.Road(static_cast<LocalPoint>(localPoint[static_cast<size_t>(edge.A)]),
             static_cast<LocalPoint>(localPoint[static_cast<size_t>(edge.B)]), static_cast<uint8_t>(edge.Length),
             edge.Class, edge.Number, std::move(shape));
    }
  }

  Require(network.Crossings.size() <= 80, "more than 80 crossings");
  // Local numbers restart in each region, so each side of a crossing is given as a region and a
  // point.
  for (const NetCrossing& c : network.Crossings)
    set.Crossing(network.Nodes[static_cast<size_t>(c.NodeA)].Region,
                 static_cast<LocalPoint>(localPoint[static_cast<size_t>(c.NodeA)]),
                 network.Nodes[static_cast<size_t>(c.NodeB)].Region,
                 static_cast<LocalPoint>(localPoint[static_cast<size_t>(c.NodeB)]), c.Class);

  // The name indexes and the master index over every region and language.
  set.Finish();
  // Counted after Finish, which fills the indexes. Both limits are needed: three indexes of 25000
  // names each pass the first, but their sum of 75000 breaks the second.
  size_t names = 0;
  for (int region = 1; region <= 6; ++region)
    for (const auto& [letter, index] : set.Region(region).NameIndexes) {
      Require(index.size() <= 32767, "name index too long");
      names += index.size();
    }
  Require(names <= 65535, "master index too long");

  out.CrossingLinks = ComputeCrossingLinks(set);
  return out;
}

// The builder's files go first; if writing them throws, the crossing links are not written.
void WriteDataSet(SampleDataSet& set, const std::filesystem::path& dir) {
  set.Records.Write(dir);
  WriteRecordFile(dir, CrossingLinksFile, set.CrossingLinks);
}
