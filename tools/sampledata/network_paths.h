#pragma once
// Shortest paths over the network while it is built (Dijkstra with a caller's edge cost).
// Ties break towards the lower node number, so paths do not depend on container order.
#include <functional>
#include <limits>
#include <vector>

#include "tools/sampledata/road_network.h"

using EdgeCost = std::function<double(int edge)>;  // negative: the edge may not be used

// Searches one network, reusing its tables between searches; the network's nodes and the
// adjacency must not change while it is in use.
class PathSearch {
 public:
  PathSearch(const RoadNetwork& network, const std::vector<std::vector<int>>& adjacency);

  // Edge indices of a cheapest path from `from` to `to`, in travel order; empty when there is
  // none within maxCost (or from == to).
  std::vector<int> Path(int from, int to, const EdgeCost& cost,
                        double maxCost = std::numeric_limits<double>::infinity());
  // The cost of a cheapest path, infinity when none within maxCost.
  double Cost(int from, int to, const EdgeCost& cost, double maxCost = std::numeric_limits<double>::infinity());

 private:
  void Run(int from, int to, const EdgeCost& cost, double maxCost);

  const RoadNetwork& network_;
  const std::vector<std::vector<int>>& adjacency_;
  std::vector<double> cost_;
  std::vector<int> viaEdge_;
  std::vector<int> touched_;
};

// Union-find over node numbers.
class NodeComponents {
 public:
  explicit NodeComponents(size_t n);
  int Find(int node);
  bool Join(int a, int b);  // false when they were joined already

 private:
  std::vector<int> parent_;
};
