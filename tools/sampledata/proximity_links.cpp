/*
 * Links positions that have no third position between them, under either of two rules. For each
 * position a grid supplies the nearest candidates, and a second grid query around each pair looks
 * for a blocker. Pairs are collected from both ends, then sorted and made unique.
 */
#include "tools/sampledata/proximity_links.h"

#include <algorithm>
#include <cmath>

#include "tools/sampledata/spatial_grid.h"

namespace {

// A cell size that puts a few positions in each cell on average.
double CellSizeFor(std::span<const MapPosition> positions) {
  // Needs at least one position; ProximityLinks returns early for fewer than two.
  double minX = positions[0].X, maxX = minX, minY = positions[0].Y, maxY = minY;
  for (const auto& p : positions) {
    minX = std::min(minX, p.X), maxX = std::max(maxX, p.X);
    minY = std::min(minY, p.Y), maxY = std::max(maxY, p.Y);
  }
  const double area = std::max(1.0, (maxX - minX) * (maxY - minY));
  // Twice the mean spacing gives about four positions per cell: 10000 positions over 11250 by 7500
  // give cells of about 184. The floors cover positions that coincide or lie on one line.
  return std::max(10.0, 2.0 * std::sqrt(area / static_cast<double>(positions.size())));
}

}  // namespace

std::vector<std::pair<int, int>> ProximityLinks(std::span<const MapPosition> positions, ProximityRule rule,
                                                size_t candidates) {
  std::vector<std::pair<int, int>> links;
  if (positions.size() < 2) return links;
  const SpatialGrid grid(positions, CellSizeFor(positions));
  for (size_t i = 0; i < positions.size(); ++i) {
    const MapPosition p = positions[i];
    // One more than asked for, since the position itself is among its own nearest.
    for (int j : grid.Nearest(p, candidates + 1)) {
      if (static_cast<size_t>(j) == i) continue;
      const MapPosition q = positions[static_cast<size_t>(j)];
      const double d = Distance(p, q);
      bool blocked = false;
      if (rule == ProximityRule::Gabriel) {
        // The circle over pq has its centre at the midpoint and radius d / 2; the small tolerance
        // keeps a position lying on the circle from blocking.
        const MapPosition middle = Lerp(p, q, 0.5);
        for (int r : grid.Within(middle, d / 2))
          if (static_cast<size_t>(r) != i && r != j &&
              Distance(middle, positions[static_cast<size_t>(r)]) < d / 2 - 1e-9) {
            blocked = true;
            break;
          }
      } else {
        // A blocker must be nearer than d to p as well, so searching around p alone finds them
        // all.
        for (int r : grid.Within(p, d))
          if (static_cast<size_t>(r) != i && r != j && Distance(p, positions[static_cast<size_t>(r)]) < d &&
              Distance(q, positions[static_cast<size_t>(r)]) < d) {
            blocked = true;
            break;
          }
      }
      if (!blocked) links.emplace_back(std::min(static_cast<int>(i), j), std::max(static_cast<int>(i), j));
    }
  }
  std::sort(links.begin(), links.end());
  links.erase(std::unique(links.begin(), links.end()), links.end());
  return links;
}
