#pragma once
// A bucket grid over a fixed set of positions for the neighbour queries of the network
// generator. Results come in a fixed order (distance, then index), never in hash order.
#include <functional>
#include <span>
#include <vector>

#include "tools/sampledata/geometry.h"

class SpatialGrid {
 public:
  SpatialGrid(std::span<const MapPosition> positions, double cellSize);

  // Indices of the positions within radius of p, ascending by index.
  std::vector<int> Within(MapPosition p, double radius) const;
  // The k positions nearest to p that accept says yes to, nearest first.
  std::vector<int> Nearest(MapPosition p, size_t k, const std::function<bool(int)>& accept = {}) const;

 private:
  int CellX(double x) const;
  int CellY(double y) const;

  std::vector<MapPosition> positions_;
  double cellSize_;
  double minX_ = 0, minY_ = 0;
  int columns_ = 1, rows_ = 1;
  std::vector<std::vector<int>> cells_;
};
