/*
 * Turns settlements into network nodes and links neighbours by dirt roads, taking candidate links
 * from shortest to longest and dropping those that existing roads already serve well enough. A
 * separate step then connects the parts still apart, adding one road per round until one part is
 * left or no permitted road remains. Both steps ask the same test whether a straight road may run
 * between two nodes.
 */
#include "tools/sampledata/base_roads.h"

#include <algorithm>
#include <limits>
#include <map>

#include "tools/sampledata/known_crossings.h"
#include "tools/sampledata/network_paths.h"
#include "tools/sampledata/proximity_links.h"
#include "tools/sampledata/spatial_grid.h"

namespace {
constexpr double Stretch = 1.4;
constexpr double LongestLocalRoad = 300;  // 30 km
}  // namespace

void BuildBaseRoads(RoadNetwork& network, const SettlementSet& settlements) {
  std::vector<MapPosition> positions;
  for (size_t i = 0; i < settlements.Settlements.size(); ++i) {
    const auto& s = settlements.Settlements[i];
    // Positions, links and nodes share one numbering, so the network has to be empty on entry.
    network.AddNode({s.Position, s.Region, NodeKind::Settlement, static_cast<int>(i)});
    positions.push_back(s.Position);
  }
  auto links = ProximityLinks(positions, ProximityRule::Gabriel);
  std::stable_sort(links.begin(), links.end(), [&](const auto& a, const auto& b) {
    return Distance(positions[a.first], positions[a.second]) < Distance(positions[b.first], positions[b.second]);
  });
  std::vector<std::vector<int>> adjacency(network.Nodes.size());
  PathSearch search(network, adjacency);
  const EdgeCost byLength = [&](int e) { return network.EdgeLength(network.Edges[static_cast<size_t>(e)]); };
  for (auto [a, b] : links) {
    const double d = Distance(positions[a], positions[b]);
    // The links are sorted by length, so all that follow are too long as well.
    if (d > LongestLocalRoad) break;
    if (!RoadMayRun(network, a, b)) continue;
    // For a link of 100 the limit is 140: an existing route of 130 makes the road needless, one of
    // 150 does not.
    if (search.Cost(a, b, byLength, Stretch * d) <= Stretch * d) continue;
    const int e = network.AddEdge(a, b, DirtRoad);
    adjacency[a].push_back(e);
    adjacency[b].push_back(e);
  }
}

bool RoadMayRun(const RoadNetwork& network, int a, int b) {
  const NetNode& from = network.Nodes[static_cast<size_t>(a)];
  const NetNode& to = network.Nodes[static_cast<size_t>(b)];
  return !InternationalBorder(from.Region, to.Region) && !CrossesDanubeOffBridges(from.Position, to.Position);
}

int JoinComponents(RoadNetwork& network, uint8_t roadClass, int region) {
  std::vector<int> nodes;  // the nodes taking part, ascending
  std::vector<MapPosition> positions;
  for (size_t n = 0; n < network.Nodes.size(); ++n)
    if (region == 0 || network.Nodes[n].Region == region) {
      nodes.push_back(static_cast<int>(n));
      positions.push_back(network.Nodes[n].Position);
    }
  const SpatialGrid grid(positions, 100);
  int added = 0;
  for (;;) {
    // Rebuilt each round, as the last road merged two parts. Every round therefore has one part
    // fewer, which ends the loop.
    NodeComponents parts(network.Nodes.size());
    for (const auto& e : network.Edges)
      if (!e.Removed && (region == 0 || (network.Nodes[static_cast<size_t>(e.A)].Region == region &&
                                         network.Nodes[static_cast<size_t>(e.B)].Region == region)))
        parts.Join(e.A, e.B);
    std::map<int, std::vector<size_t>> members;  // root -> positions of its nodes in `nodes`
    for (size_t k = 0; k < nodes.size(); ++k) members[parts.Find(nodes[k])].push_back(k);
    if (members.size() <= 1) return added;
    // The smallest part (ties: the one with the lowest root) that a road may leave, joined to
    // its nearest other part.
    std::vector<const std::vector<size_t>*> bySize;
    for (const auto& [root, part] : members) bySize.push_back(&part);
    // The map yields parts by ascending root, and the stable sort keeps that order among equal
    // sizes.
    std::stable_sort(bySize.begin(), bySize.end(), [](const auto* x, const auto* y) { return x->size() < y->size(); });
    int bestA = -1, bestB = -1;
    for (const std::vector<size_t>* part : bySize) {
      const int root = parts.Find(nodes[part->front()]);
      double best = std::numeric_limits<double>::infinity();
      for (size_t k : *part) {
        // The grid numbers its points by place in positions, so each result goes through nodes to
        // become a node number.
        auto near = grid.Nearest(positions[k], 1, [&](int j) {
          const int other = nodes[static_cast<size_t>(j)];
          return parts.Find(other) != root && RoadMayRun(network, nodes[k], other);
        });
        if (near.empty()) continue;
        const double d = Distance(positions[k], positions[static_cast<size_t>(near[0])]);
        if (d < best) best = d, bestA = nodes[k], bestB = nodes[static_cast<size_t>(near[0])];
      }
      if (bestA >= 0) break;
    }
    // No part has a permitted road out, so the rest stay apart.
    if (bestA < 0) return added;
    network.AddEdge(bestA, bestB, roadClass);
    ++added;
  }
}
