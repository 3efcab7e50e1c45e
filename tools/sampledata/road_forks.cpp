/*
 * Merges pairs of roads that leave a settlement in nearly the same direction into one stem that
 * splits at a new node. For each smaller settlement it sorts the roads by direction, takes the
 * narrowest gap, moves the near ends of both roads to the junction and adds the stem. The
 * adjacency lists are built once and then updated by hand along with the network, since the next
 * pass at the same settlement reads both.
 */
#include "tools/sampledata/road_forks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sampledata/known_crossings.h"
#include "tools/sampledata/town_streets.h"

namespace {

constexpr double ForkAngle = 45 * std::numbers::pi / 180;
constexpr double ForkShare = 0.4;
constexpr double MinTrunk = 5, MaxTrunk = 40;  // 0.5 .. 4 km
constexpr int MaxForksPerSettlement = 3;

bool Forkable(const NetEdge& e) { return !e.Removed && e.Class != Motorway && e.Class != TownRoad; }

}  // namespace

int AddRoadForks(RoadNetwork& network, const SettlementSet& settlements) {
  auto adjacency = network.Adjacency();
  int added = 0;
  const size_t settlementNodes = settlements.Settlements.size();  // node i is settlement i
  for (size_t s = 0; s < settlementNodes; ++s) {
    if (settlements.Settlements[s].Population >= StreetCityPopulation) continue;
    const int centre = static_cast<int>(s);
    const MapPosition c = network.Nodes[s].Position;
    for (int fork = 0; fork < MaxForksPerSettlement; ++fork) {
      struct Leg {
        double Angle, Length;
        int Edge;
      };
      std::vector<Leg> legs;
      for (int e : adjacency[s]) {
        const NetEdge& edge = network.Edges[static_cast<size_t>(e)];
        if (!Forkable(edge)) continue;
        const MapPosition far = network.Nodes[static_cast<size_t>(network.Other(edge, centre))].Position;
        legs.push_back({std::atan2(far.Y - c.Y, far.X - c.X), Distance(c, far), e});
      }
      if (legs.size() < 2) break;
      // The edge index settles equal angles, so the result does not depend on the order of the
      // adjacency list.
      std::sort(legs.begin(), legs.end(),
                [](const Leg& a, const Leg& b) { return std::tie(a.Angle, a.Edge) < std::tie(b.Angle, b.Edge); });
      size_t best = legs.size();
      double bestGap = ForkAngle;
      for (size_t i = 0; i < legs.size(); ++i) {
        const Leg& a = legs[i];
        const Leg& b = legs[(i + 1) % legs.size()];
        double gap = b.Angle - a.Angle;
        // The last leg is paired with the first across the turn of the circle: 170 and -170
        // degrees give -340, which becomes 20.
        if (gap < 0) gap += 2 * std::numbers::pi;
        if (gap < bestGap) bestGap = gap, best = i;
      }
      if (best == legs.size()) break;
      const Leg a = legs[best], b = legs[(best + 1) % legs.size()];
      // Legs of 60 and 200 give 0.4 * 60 = 24 units; a nearer end below 12.5 units gives less than
      // MinTrunk. Stopping there is enough, as another pass would find the same pair.
      const double trunk = std::min(MaxTrunk, ForkShare * std::min(a.Length, b.Length));
      if (trunk < MinTrunk) break;
      const double bx = std::cos(a.Angle) + std::cos(b.Angle), by = std::sin(a.Angle) + std::sin(b.Angle);
      // The directions are less than 45 degrees apart, so their sum is longer than 1.8 and the
      // division below is sound.
      const double norm = std::hypot(bx, by);
      const MapPosition at = {c.X + bx / norm * trunk, c.Y + by / norm * trunk};
      // No fork puts a road over the Danube.
      auto farOf = [&](const Leg& leg) {
        return network.Nodes[static_cast<size_t>(network.Other(network.Edges[static_cast<size_t>(leg.Edge)], centre))]
            .Position;
      };
      if (CrossesDanubeOffBridges(c, at) || CrossesDanubeOffBridges(at, farOf(a)) ||
          CrossesDanubeOffBridges(at, farOf(b)))
        break;
      const int junction = network.AddNode({at, network.Nodes[s].Region, NodeKind::Plain, -1});
      // The new node needs its own list, at the index of its node number.
      adjacency.emplace_back();
      const NetEdge& ea = network.Edges[static_cast<size_t>(a.Edge)];
      const NetEdge& eb = network.Edges[static_cast<size_t>(b.Edge)];
      const NetEdge& main = ea.Class >= eb.Class ? ea : eb;
      // Class and number are copied because AddEdge below may move the edges and leave ea, eb and
      // main dangling.
      const uint8_t trunkClass = main.Class;
      const std::string trunkNumber = main.Number.empty() ? (ea.Number.empty() ? eb.Number : ea.Number) : main.Number;
      for (int e : {a.Edge, b.Edge}) {
        NetEdge& edge = network.Edges[static_cast<size_t>(e)];
        (edge.A == centre ? edge.A : edge.B) = junction;
        adjacency[s].erase(std::find(adjacency[s].begin(), adjacency[s].end(), e));
        adjacency[static_cast<size_t>(junction)].push_back(e);
      }
      // The stem replaces two legs by one and can itself be paired with a third road in the next
      // pass.
      const int stem = network.AddEdge(centre, junction, trunkClass, trunkNumber);
      adjacency[s].push_back(stem);
      adjacency[static_cast<size_t>(junction)].push_back(stem);
      ++added;
    }
  }
  return added;
}
