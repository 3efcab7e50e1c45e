/*
 * Turns the edge list into lists of edge indices per node and purges the edges flagged Removed,
 * after which edge indices taken earlier no longer hold.
 */
#include "tools/sampledata/road_network.h"

#include <algorithm>

std::vector<std::vector<int>> RoadNetwork::Adjacency() const {
  std::vector<std::vector<int>> adjacency(Nodes.size());
  for (size_t i = 0; i < Edges.size(); ++i) {
    if (Edges[i].Removed) continue;
    adjacency[static_cast<size_t>(Edges[i].A)].push_back(static_cast<int>(i));
    // A loop is listed once at its node.
    if (Edges[i].B != Edges[i].A) adjacency[static_cast<size_t>(Edges[i].B)].push_back(static_cast<int>(i));
  }
  return adjacency;
}

void RoadNetwork::Compact() {
  Edges.erase(std::remove_if(Edges.begin(), Edges.end(), [](const NetEdge& e) { return e.Removed; }), Edges.end());
}
