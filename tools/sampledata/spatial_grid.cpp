/*
 * Copies the positions once, files their indices into square cells stored row by row, and answers
 * radius and nearest-neighbour queries starting from the cells around the query point. Queries
 * find cells through the same clamped lookup that placed the positions, so the two agree.
 */
#include "tools/sampledata/spatial_grid.h"

#include <algorithm>
#include <cmath>
#include <utility>

SpatialGrid::SpatialGrid(std::span<const MapPosition> positions, double cellSize)
    : positions_(positions.begin(), positions.end()), cellSize_(cellSize) {
  if (positions_.empty()) {
    // One empty cell matches the default single row and column, so queries here find nothing
    // instead of indexing past the end.
    cells_.resize(1);
    return;
  }
  double maxX = positions_[0].X, maxY = positions_[0].Y;
  minX_ = maxX;
  minY_ = maxY;
  for (const auto& p : positions_) {
    minX_ = std::min(minX_, p.X);
    minY_ = std::min(minY_, p.Y);
    maxX = std::max(maxX, p.X);
    maxY = std::max(maxY, p.Y);
  }
  // The extra column holds the largest coordinate: an extent of 20 with cells of 10 gives 3
  // columns, and 20 falls in column 2.
  columns_ = static_cast<int>((maxX - minX_) / cellSize_) + 1;
  rows_ = static_cast<int>((maxY - minY_) / cellSize_) + 1;
  cells_.resize(static_cast<size_t>(columns_) * rows_);
  for (size_t i = 0; i < positions_.size(); ++i)
    cells_[static_cast<size_t>(CellY(positions_[i].Y)) * columns_ + CellX(positions_[i].X)].push_back(
        static_cast<int>(i));
}

int SpatialGrid::CellX(double x) const {
  return std::clamp(static_cast<int>(std::floor((x - minX_) / cellSize_)), 0, columns_ - 1);
}
int SpatialGrid::CellY(double y) const {
  return std::clamp(static_cast<int>(std::floor((y - minY_) / cellSize_)), 0, rows_ - 1);
}

std::vector<int> SpatialGrid::Within(MapPosition p, double radius) const {
  std::vector<int> out;
  for (int cy = CellY(p.Y - radius); cy <= CellY(p.Y + radius); ++cy)
    for (int cx = CellX(p.X - radius); cx <= CellX(p.X + radius); ++cx)
      for (int i : cells_[static_cast<size_t>(cy) * columns_ + cx])
        if (Distance(p, positions_[i]) <= radius) out.push_back(i);
  // Cells are visited row by row, which leaves the indices out of order.
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<int> SpatialGrid::Nearest(MapPosition p, size_t k, const std::function<bool(int)>& accept) const {
  std::vector<std::pair<double, int>> found;
  const int cx = CellX(p.X), cy = CellY(p.Y);
  const int maxRing = std::max(columns_, rows_);
  for (int ring = 0; ring <= maxRing; ++ring) {
    for (int y = cy - ring; y <= cy + ring; ++y) {
      if (y < 0 || y >= rows_) continue;
      for (int x = cx - ring; x <= cx + ring; ++x) {
        if (x < 0 || x >= columns_) continue;
        if (std::max(std::abs(x - cx), std::abs(y - cy)) != ring) continue;
        for (int i : cells_[static_cast<size_t>(y) * columns_ + x])
          if (!accept || accept(i)) found.emplace_back(Distance(p, positions_[i]), i);
      }
    }
    // Every position not yet seen lies at least ring cells away from p's cell.
    std::sort(found.begin(), found.end());
    // With cells of 10, a k-th hit at 12 does not end the search after ring 1, since an unseen
    // position may be 11 away, but does after ring 2.
    if (found.size() >= k && found[k - 1].first <= ring * cellSize_) break;
  }
  std::vector<int> out;
  for (size_t i = 0; i < found.size() && i < k; ++i) out.push_back(found[i].second);
  return out;
}
