/*
 * Turns the plain base network into classed and numbered roads. Corridors and links between places
 * are found as cheapest paths over existing edges, which are then upgraded in place; motorways are
 * added as new nodes and edges. The stages share the network's classes and numbers: each upgrade
 * makes an edge cheaper for later searches of the same or a lower class, and a number once given
 * stays. Settlement indices serve as node numbers throughout, so the settlements must be the first
 * nodes, in the same order.
 */
#include "tools/sampledata/road_hierarchy.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "tools/sampledata/base_roads.h"
#include "tools/sampledata/data_charset_text.h"
#include "tools/sampledata/known_crossings.h"
#include "tools/sampledata/network_paths.h"
#include "tools/sampledata/projection.h"
#include "tools/sampledata/proximity_links.h"
#include "tools/sampledata/route_corridors.h"
#include "tools/sampledata/sample_regions.h"
#include "tools/sampledata/spatial_grid.h"

namespace {

constexpr double MotorwayJunctionSpacing = 150;  // 15 km
constexpr double MotorwayJunctionReach = 80;     // a junction serves a place within 8 km
constexpr double MinJunctionGap = 50;            // 5 km between two junctions

const std::string& CountryOf(const SettlementSet& set, int settlement) {
  return set.Counties[static_cast<size_t>(set.Settlements[static_cast<size_t>(settlement)].County)].Country;
}

// Places of the corridor tables by native name: the most populous of that name.
class PlaceFinder {
 public:
  explicit PlaceFinder(const SettlementSet& set) : set_(set) {
    for (size_t i = 0; i < set.Settlements.size(); ++i)
      byName_[set.Settlements[i].Names[0]].push_back(static_cast<int>(i));
  }
  // An empty country accepts places of any country. Of equally populous places the first in the
  // settlement list wins, and a name without a match throws, so a misspelt corridor table stops
  // the build.
  int Find(std::string_view utf8Name, std::string_view country) const {
    auto it = byName_.find(Utf8ToDataCharset(utf8Name));
    int best = -1;
    if (it != byName_.end())
      for (int s : it->second)
        if ((country.empty() || CountryOf(set_, s) == country) &&
            (best < 0 || set_.Settlements[static_cast<size_t>(s)].Population >
                             set_.Settlements[static_cast<size_t>(best)].Population))
          best = s;
    if (best < 0) throw std::runtime_error("corridor place not in the gazetteer: " + std::string(utf8Name));
    return best;
  }

 private:
  const SettlementSet& set_;
  std::map<std::string, std::vector<int>> byName_;
};

// Never lowers a class and never replaces a number, so where courses overlap the earlier one keeps
// its number.
void Upgrade(NetEdge& e, uint8_t roadClass, const std::string& number) {
  if (e.Class < roadClass) e.Class = roadClass;
  if (!number.empty() && e.Number.empty()) e.Number = number;
}

// Only plain nodes count: a settlement that lies at a bridge does not make its roads dearer.
bool OverABridge(const RoadNetwork& network, int node) {
  const NetNode& n = network.Nodes[static_cast<size_t>(node)];
  if (n.Kind != NodeKind::Plain) return false;
  const KnownCrossing* k = KnownCrossingAt(n.Position);
  return k && k->OverDanube;
}

// A course along roads already of the wanted class costs less, so that main roads share their
// way where they run together instead of running side by side. A country's own roads keep to its
// territory (an empty country: a European road, anywhere).
EdgeCost CourseCost(const RoadNetwork& network, uint8_t roadClass, std::string_view country) {
  // Holds the network by reference and the country as a view, so it must not outlive either. It
  // reads the class at each call, so upgrades made since the last search count at once.
  return [&network, roadClass, country](int e) {
    const NetEdge& edge = network.Edges[static_cast<size_t>(e)];
    if (!country.empty() && (CountryOfRegion(network.Nodes[static_cast<size_t>(edge.A)].Region) != country ||
                             CountryOfRegion(network.Nodes[static_cast<size_t>(edge.B)].Region) != country))
      return -1.0;
    // For an edge of 100 units: 75 when it has the wanted class already, 90 for a lower class from
    // county road up, 100 otherwise; an end at a Danube bridge triples this, 75 becoming 225.
    double factor = edge.Class >= roadClass ? 0.75 : edge.Class >= CountyRoad ? 0.9 : 1.0;
    // A course goes over the Danube only where it has to, not to follow the other bank.
    if (OverABridge(network, edge.A) || OverABridge(network, edge.B)) factor *= 3;
    return network.EdgeLength(edge) * factor;
  };
}

// Free numbers in each country's style, after those of the corridor tables.
class NumberPool {
 public:
  explicit NumberPool(std::string_view country) : country_(country) {
    for (const auto& c : NumberedRoadCorridors())
      if (c.Country == country) used_.insert(std::string(c.Number));
  }
  // Candidates found in used_ are skipped, which covers both the corridor tables' numbers and
  // those handed out before.
  std::string Next() {
    for (;;) {
      std::string candidate = Candidate(next_++);
      if (candidate.empty()) throw std::runtime_error("road numbers used up in " + country_);
      if (used_.insert(candidate).second) return candidate;
    }
  }

 private:
  // The k-th number of the country's series.
  std::string Candidate(int k) const {
    // k 0 gives DN8 and k 71 DN79; k 72 starts the letters with DN1A, k 151 is DN1B, and the
    // series ends after DN79D. An empty result tells Next that the numbers are used up.
    if (country_ == "RO") {
      if (k < 72) return "DN" + std::to_string(8 + k);  // DN8 .. DN79
      k -= 72;
      if (k < 79 * 4) return "DN" + std::to_string(1 + k % 79) + static_cast<char>('A' + k / 79);  // DN1A ..
      return {};
    }
    if (country_ == "HU") {
      if (k < 80) return std::to_string(10 + k);  // two-digit main roads
      k -= 80;
      if (k < 900) return std::to_string(100 + k);
      return {};
    }
    if (k < 90) return "I/" + std::to_string(10 + k);
    return {};
  }

  std::string country_;
  std::set<std::string> used_;
  int next_ = 0;
};

void DrawCorridors(RoadNetwork& network, const PlaceFinder& places) {
  // Built once for all corridors: upgrades change only class and number, so the adjacency stays
  // true.
  const auto adjacency = network.Adjacency();
  PathSearch search(network, adjacency);
  for (const RouteCorridor& c : NumberedRoadCorridors()) {
    const std::string number(c.Number);
    for (size_t k = 0; k + 1 < c.Places.size(); ++k) {
      const int from = places.Find(c.Places[k], c.Country), to = places.Find(c.Places[k + 1], c.Country);
      for (int e : search.Path(from, to, CourseCost(network, c.Class, c.Country)))
        Upgrade(network.Edges[static_cast<size_t>(e)], c.Class, number);
    }
  }
}

// Links the places of one country that pass `member` along their relative-neighbourhood graph,
// upgrading the course of each link; numbered when most of its course is not numbered yet.
void DrawLinks(RoadNetwork& network, const SettlementSet& set, std::string_view country, uint8_t minClass,
               uint8_t roadClass, double maxStretch, NumberPool* numbers) {
  // The two lists run in parallel: links index positions, and members turns that index into a node
  // number.
  std::vector<int> members;
  std::vector<MapPosition> positions;
  for (size_t i = 0; i < set.Settlements.size(); ++i)
    if (set.Settlements[i].Class >= minClass && CountryOf(set, static_cast<int>(i)) == country) {
      members.push_back(static_cast<int>(i));
      positions.push_back(set.Settlements[i].Position);
    }
  auto links = ProximityLinks(positions, ProximityRule::RelativeNeighbourhood);
  // Short links first, so that longer ones find these roads already upgraded and follow them.
  std::stable_sort(links.begin(), links.end(), [&](const auto& a, const auto& b) {
    return Distance(positions[static_cast<size_t>(a.first)], positions[static_cast<size_t>(a.second)]) <
           Distance(positions[static_cast<size_t>(b.first)], positions[static_cast<size_t>(b.second)]);
  });
  const auto adjacency = network.Adjacency();
  PathSearch search(network, adjacency);
  for (auto [a, b] : links) {
    const double d = Distance(positions[static_cast<size_t>(a)], positions[static_cast<size_t>(b)]);
    // The limit applies to the weighted cost, not the length: with a stretch of 3 and places 100
    // units apart it is 300, which allows 400 units of road that has the class already.
    const auto path = search.Path(members[static_cast<size_t>(a)], members[static_cast<size_t>(b)],
                                  CourseCost(network, roadClass, country), maxStretch * d);
    if (path.empty()) continue;
    double total = 0, numbered = 0;
    for (int e : path) {
      const double length = network.EdgeLength(network.Edges[static_cast<size_t>(e)]);
      total += length;
      if (!network.Edges[static_cast<size_t>(e)].Number.empty()) numbered += length;
    }
    // A path of 100 units with 40 numbered draws a new number, one with 50 does not. Only the
    // edges without a number take it, and without a pool none is given.
    const std::string number = numbers && numbered < 0.5 * total ? numbers->Next() : std::string();
    for (int e : path) Upgrade(network.Edges[static_cast<size_t>(e)], roadClass, number);
  }
}

// A motorway section from node a to node b; over the Danube it runs through the bridge, whose
// node belongs to a's side.
void AddMotorwaySection(RoadNetwork& network, int a, int b, const std::string& number) {
  // Copies, because AddNode may move the nodes.
  const MapPosition from = network.Nodes[static_cast<size_t>(a)].Position;
  const MapPosition to = network.Nodes[static_cast<size_t>(b)].Position;
  if (const KnownCrossing* bridge = BridgeOnTheWay(from, to)) {
    const int middle = network.AddNode({ProjectToMap(bridge->Latitude, bridge->Longitude),
                                        network.Nodes[static_cast<size_t>(a)].Region, NodeKind::Plain, -1});
    // The bridge is passed as the first node of the far section: MakeCrossings looks for a known
    // crossing only at an edge's A end, and the region changes on that section.
    network.AddEdge(a, middle, Motorway, number);
    network.AddEdge(middle, b, Motorway, number);
    return;
  }
  network.AddEdge(a, b, Motorway, number);
}

void DrawMotorways(RoadNetwork& network, const SettlementSet& set, const PlaceFinder& places,
                   const RegionAt& regionAt) {
  std::vector<MapPosition> positions;
  for (const auto& s : set.Settlements) positions.push_back(s.Position);
  const SpatialGrid grid(positions, 100);
  // Shared by all motorways, so a place gets at most one junction.
  std::set<int> served;
  for (const RouteCorridor& c : MotorwayCorridors()) {
    const std::string number(c.Number);
    int previous = places.Find(c.Places[0], c.Country);
    for (size_t k = 1; k < c.Places.size(); ++k) {
      const int target = places.Find(c.Places[k], c.Country);
      // Both ends stay fixed for the whole leg while previous moves on to each new junction, so
      // all junctions lie on one straight line.
      const MapPosition from = network.Nodes[static_cast<size_t>(previous)].Position;
      const MapPosition to = set.Settlements[static_cast<size_t>(target)].Position;
      const double length = Distance(from, to);
      double lastAlong = 0;
      // For a leg of 400 units the probes stand at 150 and 300; the next, 450, is beyond the limit
      // of 350.
      for (double at = MotorwayJunctionSpacing; at < length - MinJunctionGap; at += MotorwayJunctionSpacing) {
        const MapPosition probe = Lerp(from, to, at / length);
        int best = -1;
        for (int s : grid.Within(probe, MotorwayJunctionReach)) {
          if (s == target || served.count(s) || set.Settlements[static_cast<size_t>(s)].Class < Commune) continue;
          if (best < 0 || Distance(positions[static_cast<size_t>(s)], probe) <
                              Distance(positions[static_cast<size_t>(best)], probe))
            best = s;
        }
        if (best < 0) continue;
        double along = 0;
        DistanceToSegment(positions[static_cast<size_t>(best)], from, to, &along);
        // The junction lies opposite the place, not at the probe, so the gaps are checked again.
        // With along 0.3 on 400 units it is 120 from the start and 280 from the end; a place
        // behind the last junction gives a negative gap and is skipped too.
        if ((along - lastAlong) * length < MinJunctionGap || (1 - along) * length < MinJunctionGap) continue;
        const MapPosition junctionAt = Lerp(from, to, along);
        const int junction = network.AddNode({junctionAt, regionAt(junctionAt), NodeKind::Plain, -1});
        if (!RoadMayRun(network, junction, best)) {
          // RoadMayRun needs a node number, so the junction is added on trial; it is still the
          // last node and has no edges, so it can be taken off again.
          network.Nodes.pop_back();
          continue;
        }
        AddMotorwaySection(network, previous, junction, number);
        network.AddEdge(junction, best, NationalRoad);
        served.insert(best);
        previous = junction;
        lastAlong = along;
      }
      AddMotorwaySection(network, previous, target, number);
      previous = target;
    }
  }
}

}  // namespace

// The order matters. Corridors come first, so that links follow them and leave their numbers
// alone; national links precede county links, which then reuse them at a discount. Motorways come
// last because they add nodes and edges, and no path search runs over them here.
void ApplyRoadHierarchy(RoadNetwork& network, const SettlementSet& settlements, const RegionAt& regionAt) {
  const PlaceFinder places(settlements);
  DrawCorridors(network, places);
  for (std::string_view country : {"RO", "HU", "SK"}) {
    // One pool for the whole country, as a second one would hand out the same numbers again.
    NumberPool numbers(country);
    DrawLinks(network, settlements, country, Town, NationalRoad, 3.0, &numbers);
  }
  for (std::string_view country : {"RO", "HU", "SK"})
    DrawLinks(network, settlements, country, Commune, CountyRoad, 2.0, nullptr);
  DrawMotorways(network, settlements, places, regionAt);
}
