#pragma once
// The generated road network over all regions while it is built: nodes (settlement points,
// alias points of large towns, plain points) and roads between them, each node in one region.
// Roads between regions are cut at the border into two roads and a crossing.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/sampledata/geometry.h"

enum class NodeKind { Settlement, Alias, Plain };

struct NetNode {
  MapPosition Position;
  int Region = 0;  // 1..6
  NodeKind Kind = NodeKind::Plain;
  int Settlement = -1;  // SettlementSet index of a settlement's own point or alias point
};

// Road classes of the data files.
inline constexpr uint8_t DirtRoad = 0, CountyRoad = 1, NationalRoad = 2, EuropeanRoad = 3, Motorway = 4, TownRoad = 10;

struct NetEdge {
  int A = 0, B = 0;
  uint8_t Class = DirtRoad;
  std::string Number;              // as signposted ("DN1", "E60", "M1", "I/61"), empty for none
  std::vector<MapPosition> Shape;  // bends between A and B, from A towards B
  int Length = 0;                  // 0.1 km, set with the shape
  bool Removed = false;
};

// A border crossing: a node of one region and a node of another at the same place.
struct NetCrossing {
  int NodeA = 0, NodeB = 0;
  uint8_t Class = DirtRoad;
};

struct RoadNetwork {
  std::vector<NetNode> Nodes;
  std::vector<NetEdge> Edges;
  std::vector<NetCrossing> Crossings;

  int AddNode(NetNode node) {
    Nodes.push_back(node);
    return static_cast<int>(Nodes.size() - 1);
  }
  int AddEdge(int a, int b, uint8_t roadClass, std::string number = {}) {
    Edges.push_back({a, b, roadClass, std::move(number), {}, 0, false});
    return static_cast<int>(Edges.size() - 1);
  }
  double EdgeLength(const NetEdge& e) const { return Distance(Nodes[e.A].Position, Nodes[e.B].Position); }
  int Other(const NetEdge& e, int node) const { return e.A == node ? e.B : e.A; }
  // Edge indices at each node, removed edges left out, ascending.
  std::vector<std::vector<int>> Adjacency() const;
  // Drops removed edges (edge indices change).
  void Compact();
};
