/*
 * Finds cheapest paths with Dijkstra's algorithm and groups nodes into joined sets. Path and Cost
 * both start Run, which fills cost_ and viaEdge_ for the nodes it reaches, then read the entry of
 * the target. Those tables hold the latest search only, so one PathSearch cannot serve two
 * searches at once.
 */
#include "tools/sampledata/network_paths.h"

#include <numeric>
#include <queue>
#include <utility>

namespace {
constexpr double Infinity = std::numeric_limits<double>::infinity();
}

PathSearch::PathSearch(const RoadNetwork& network, const std::vector<std::vector<int>>& adjacency)
    : network_(network),
      adjacency_(adjacency),
      cost_(network.Nodes.size(), Infinity),
      viaEdge_(network.Nodes.size(), -1) {}

void PathSearch::Run(int from, int to, const EdgeCost& cost, double maxCost) {
  // Only the entries the previous search wrote are reset, so a short search on a large network
  // stays cheap.
  for (int n : touched_) {
    cost_[static_cast<size_t>(n)] = Infinity;
    viaEdge_[static_cast<size_t>(n)] = -1;
  }
  touched_.clear();
  using Entry = std::pair<double, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  cost_[static_cast<size_t>(from)] = 0;
  touched_.push_back(from);
  open.emplace(0, from);
  while (!open.empty()) {
    const auto [c, node] = open.top();
    open.pop();
    // A node is queued again whenever its cost falls; entries left from a dearer route are skipped
    // here.
    if (c > cost_[static_cast<size_t>(node)]) continue;
    // Costs leave the queue in ascending order, so the target is final once popped, and beyond
    // maxCost nothing cheaper can follow.
    if (node == to || c > maxCost) break;
    for (int e : adjacency_[static_cast<size_t>(node)]) {
      const double w = cost(e);
      if (w < 0) continue;
      const int next = network_.Other(network_.Edges[static_cast<size_t>(e)], node);
      const double nc = c + w;
      if (nc < cost_[static_cast<size_t>(next)]) {
        if (cost_[static_cast<size_t>(next)] == Infinity) touched_.push_back(next);
        cost_[static_cast<size_t>(next)] = nc;
        viaEdge_[static_cast<size_t>(next)] = e;
        open.emplace(nc, next);
      }
    }
  }
}

std::vector<int> PathSearch::Path(int from, int to, const EdgeCost& cost, double maxCost) {
  if (from == to) return {};
  Run(from, to, cost, maxCost);
  // Run may stop with a tentative cost above maxCost at the target, so having an entry edge is not
  // enough.
  if (viaEdge_[static_cast<size_t>(to)] < 0 || cost_[static_cast<size_t>(to)] > maxCost) return {};
  std::vector<int> path;
  for (int node = to; node != from;) {
    const int e = viaEdge_[static_cast<size_t>(node)];
    path.push_back(e);
    node = network_.Other(network_.Edges[static_cast<size_t>(e)], node);
  }
  return {path.rbegin(), path.rend()};
}

double PathSearch::Cost(int from, int to, const EdgeCost& cost, double maxCost) {
  if (from == to) return 0;
  Run(from, to, cost, maxCost);
  const double c = cost_[static_cast<size_t>(to)];
  return c > maxCost ? Infinity : c;
}

NodeComponents::NodeComponents(size_t n) : parent_(n) { std::iota(parent_.begin(), parent_.end(), 0); }

int NodeComponents::Find(int node) {
  while (parent_[static_cast<size_t>(node)] != node) {
    parent_[static_cast<size_t>(node)] = parent_[static_cast<size_t>(parent_[static_cast<size_t>(node)])];
    node = parent_[static_cast<size_t>(node)];
  }
  return node;
}

bool NodeComponents::Join(int a, int b) {
  a = Find(a);
  b = Find(b);
  if (a == b) return false;
  // The lower root stays, so a set's root is its lowest node number: joining 7 and 3 gives 3.
  if (a < b) std::swap(a, b);
  parent_[static_cast<size_t>(a)] = b;
  return true;
}
