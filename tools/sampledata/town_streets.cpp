/*
 * Gives large cities a small street net and moves their incoming roads from the centre to its
 * edge. For each city AddTownStreets notes the roads at the centre, adds the points from
 * AliasPositions as nodes, links them by streets, and then changes the noted roads in place, so
 * they keep their class and number.
 */
#include "tools/sampledata/town_streets.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sampledata/base_roads.h"
#include "tools/sampledata/seeded_random.h"

namespace {

std::vector<MapPosition> AliasPositions(const SampleSettlement& city, size_t index) {
  if (!city.Districts.empty()) return city.Districts;
  const int count = city.Population >= 250000 ? 6 : 4;
  // In units of 100 m: 250,000 people give 10 * sqrt(6.25) = 25, a ring of 2.5 km before the 20
  // percent spread below.
  const double radius = std::max(15.0, 10.0 * std::sqrt(city.Population / 40000.0));
  SeededRandom random(MixSeed(0x70776E, index));
  // Turns the ring by up to one step between points. The seed uses the settlement's index, so
  // reordering the settlements changes the rings.
  const double turn = random.Between(0, 2 * std::numbers::pi / count);
  std::vector<MapPosition> out;
  for (int k = 0; k < count; ++k) {
    const double angle = turn + 2 * std::numbers::pi * k / count;
    const double r = radius * random.Between(0.8, 1.2);
    out.push_back({city.Position.X + r * std::cos(angle), city.Position.Y + r * std::sin(angle)});
  }
  return out;
}

}  // namespace

void AddTownStreets(RoadNetwork& network, const SettlementSet& settlements) {
  for (size_t s = 0; s < settlements.Settlements.size(); ++s) {
    const SampleSettlement& city = settlements.Settlements[s];
    if (city.Population < StreetCityPopulation) continue;
    const int centre = static_cast<int>(s);  // node i is settlement i
    // Collected before any street is added, otherwise the streets themselves would count as
    // outside roads.
    std::vector<int> outside;                // roads that reach the centre from outside
    for (size_t e = 0; e < network.Edges.size(); ++e)
      if (!network.Edges[e].Removed && (network.Edges[e].A == centre || network.Edges[e].B == centre))
        outside.push_back(static_cast<int>(e));

    std::vector<int> aliases;
    for (const MapPosition& p : AliasPositions(city, s)) {
      // The gap also keeps the alias vector's length above zero for the division in the cosine
      // below.
      if (Distance(p, city.Position) < 5) continue;  // a district at the centre is the centre
      aliases.push_back(network.AddNode({p, city.Region, NodeKind::Alias, static_cast<int>(s)}));
    }
    if (aliases.empty()) continue;
    // Streets cross the Danube only on its bridges.
    for (int a : aliases)
      if (RoadMayRun(network, centre, a)) network.AddEdge(centre, a, TownRoad);
    // Each alias point to its two nearest, once per pair.
    for (size_t i = 0; i < aliases.size(); ++i) {
      // Equal distances fall back to the index, which keeps the order fixed. Nearness is not
      // mutual, so a point can end up with more than two neighbours.
      std::vector<std::pair<double, int>> byDistance;
      for (size_t j = 0; j < aliases.size(); ++j)
        if (j != i)
          byDistance.emplace_back(Distance(network.Nodes[static_cast<size_t>(aliases[i])].Position,
                                           network.Nodes[static_cast<size_t>(aliases[j])].Position),
                                  static_cast<int>(j));
      std::sort(byDistance.begin(), byDistance.end());
      for (size_t k = 0; k < byDistance.size() && k < 2; ++k) {
        const size_t j = static_cast<size_t>(byDistance[k].second);
        bool exists = false;
        for (const NetEdge& e : network.Edges)
          if ((e.A == aliases[i] && e.B == aliases[j]) || (e.A == aliases[j] && e.B == aliases[i])) exists = true;
        if (!exists && RoadMayRun(network, aliases[i], aliases[j])) network.AddEdge(aliases[i], aliases[j], TownRoad);
      }
    }
    // The outside roads end at the alias point that faces them.
    for (int e : outside) {
      NetEdge& edge = network.Edges[static_cast<size_t>(e)];
      // Read afresh from the network: if the far end was another large city handled earlier, it
      // may already be an alias point there.
      const MapPosition far = network.Nodes[static_cast<size_t>(network.Other(edge, centre))].Position;
      const double dx = far.X - city.Position.X, dy = far.Y - city.Position.Y;
      const double length = std::hypot(dx, dy);
      int best = -1;
      double bestCos = 0.5;  // within 60 degrees, else the road keeps the centre
      for (int a : aliases) {
        const MapPosition p = network.Nodes[static_cast<size_t>(a)].Position;
        const double ax = p.X - city.Position.X, ay = p.Y - city.Position.Y;
        const double c = (dx * ax + dy * ay) / (length * std::hypot(ax, ay));
        if (c > bestCos) bestCos = c, best = a;
      }
      // The alias must also be nearer to the far end than the centre is. With the far end 20 units
      // out and the alias 45 units out in the same direction, the distance is 25, so the road
      // keeps the centre instead of doubling back.
      if (best < 0 || Distance(network.Nodes[static_cast<size_t>(best)].Position, far) >= length ||
          !RoadMayRun(network, best, network.Other(edge, centre)))
        continue;
      (edge.A == centre ? edge.A : edge.B) = best;
    }
  }
}
