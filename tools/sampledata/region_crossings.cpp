#include "tools/sampledata/region_crossings.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "tools/sampledata/base_roads.h"
#include "tools/sampledata/known_crossings.h"
#include "tools/sampledata/sample_regions.h"

namespace {

constexpr double CrossingSpacing = 250;     // 25 km
constexpr double MainCrossingSpacing = 50;  // 5 km for European roads and motorways

struct Candidate {
  int Edge;
  std::pair<int, int> Regions;  // lower, higher
  MapPosition Border;
  uint8_t Class;
  double Length;
};

// Where the straight course from a (in its region) to b first changes region.
MapPosition BorderPoint(MapPosition a, MapPosition b, int regionA, const RegionAt& regionAt) {
  double low = 0, high = 1;
  for (int i = 0; i < 24; ++i) {
    const double middle = (low + high) / 2;
    (regionAt(Lerp(a, b, middle)) == regionA ? low : high) = middle;
  }
  return Lerp(a, b, (low + high) / 2);
}

// Class rank for choosing: motorways, then European, national, county, dirt roads.
int Rank(uint8_t roadClass) { return roadClass == TownRoad ? NationalRoad : roadClass; }

}  // namespace

void MakeCrossings(RoadNetwork& network, const RegionAt& regionAt) {
  std::vector<Candidate> candidates;
  for (size_t e = 0; e < network.Edges.size(); ++e) {
    const NetEdge& edge = network.Edges[e];
    const NetNode& a = network.Nodes[static_cast<size_t>(edge.A)];
    const NetNode& b = network.Nodes[static_cast<size_t>(edge.B)];
    if (edge.Removed || a.Region == b.Region) continue;
    // A road over a known bridge, ferry, pass or border crossing is cut there, wherever the
    // nearest places change.
    const bool known = a.Kind == NodeKind::Plain && KnownCrossingAt(a.Position);
    const MapPosition border = known ? a.Position : BorderPoint(a.Position, b.Position, a.Region, regionAt);
    // The Danube is crossed only at its bridges and ferries, a border between countries only at
    // its crossings.
    if (!known && (CrossesDanubeOffBridges(a.Position, b.Position) || InternationalBorder(a.Region, b.Region))) {
      network.Edges[e].Removed = true;
      continue;
    }
    candidates.push_back({static_cast<int>(e),
                          {std::min(a.Region, b.Region), std::max(a.Region, b.Region)},
                          border,
                          edge.Class,
                          network.EdgeLength(edge)});
  }
  std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& x, const Candidate& y) {
    return std::make_tuple(-Rank(x.Class), x.Length, x.Edge) < std::make_tuple(-Rank(y.Class), y.Length, y.Edge);
  });

  std::vector<bool> chosen(candidates.size(), false);
  std::map<std::pair<int, int>, std::vector<size_t>> byBorder;
  size_t count = 0;
  // The best road at each known crossing first, then the best road of each border, so that
  // every pair of neighbours is joined.
  for (const KnownCrossing& known : KnownCrossings())
    for (size_t i = 0; i < candidates.size(); ++i)
      if (KnownCrossingAt(candidates[i].Border) == &known) {
        chosen[i] = true;
        byBorder[candidates[i].Regions].push_back(i);
        ++count;
        break;
      }
  for (size_t i = 0; i < candidates.size(); ++i)
    if (byBorder[candidates[i].Regions].empty()) {
      chosen[i] = true;
      byBorder[candidates[i].Regions].push_back(i);
      ++count;
    }
  for (size_t i = 0; i < candidates.size() && count < MaxCrossings; ++i) {
    if (chosen[i]) continue;
    const double spacing = Rank(candidates[i].Class) >= EuropeanRoad ? MainCrossingSpacing : CrossingSpacing;
    auto& others = byBorder[candidates[i].Regions];
    if (std::any_of(others.begin(), others.end(),
                    [&](size_t j) { return Distance(candidates[j].Border, candidates[i].Border) < spacing; }))
      continue;
    chosen[i] = true;
    others.push_back(i);
    ++count;
  }

  // In the order of the borders, then along each border as chosen.
  for (const auto& [regions, members] : byBorder)
    for (size_t i : members) {
      const Candidate& c = candidates[i];
      NetEdge& edge = network.Edges[static_cast<size_t>(c.Edge)];
      const int far = edge.B;
      const int sideA =
          network.AddNode({c.Border, network.Nodes[static_cast<size_t>(edge.A)].Region, NodeKind::Plain, -1});
      const int sideB =
          network.AddNode({c.Border, network.Nodes[static_cast<size_t>(far)].Region, NodeKind::Plain, -1});
      network.Edges[static_cast<size_t>(c.Edge)].B = sideA;
      const uint8_t roadClass = network.Edges[static_cast<size_t>(c.Edge)].Class;
      std::string& number = network.Edges[static_cast<size_t>(c.Edge)].Number;
      // A national number ends at its country's border; a known crossing's road has its own
      // number on either side.
      const std::string_view country = CountryOfRoadNumber(number);
      std::string farNumber = number;
      if (!country.empty() && CountryOfRegion(network.Nodes[static_cast<size_t>(far)].Region) != country)
        farNumber.clear();
      if (!country.empty() && CountryOfRegion(network.Nodes[static_cast<size_t>(sideA)].Region) != country)
        number.clear();
      if (const KnownCrossing* known = KnownCrossingAt(c.Border)) {
        if (number.empty()) number = known->NumberA;
        if (farNumber.empty()) farNumber = known->NumberB;
      }
      network.AddEdge(sideB, far, roadClass, farNumber);
      network.Crossings.push_back({sideA, sideB, roadClass});
    }
  for (size_t i = 0; i < candidates.size(); ++i)
    if (!chosen[i]) network.Edges[static_cast<size_t>(candidates[i].Edge)].Removed = true;
  network.Compact();
  for (int region = 1; region <= 6; ++region) JoinComponents(network, CountyRoad, region);
}
