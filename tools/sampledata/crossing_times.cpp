/*
 * Works out travel times between crossings by building a graph of each region's roads, weighted in
 * whole minutes, and running a shortest-path search from each crossing's point. The set is only
 * read, so its points, roads and crossings have to be complete beforehand.
 */
#include "tools/sampledata/crossing_times.h"

#include <limits>
#include <queue>

#include "tools/dataset/data_set_builder.h"

namespace {

int SpeedOf(uint8_t roadClass) {
  switch (roadClass) {
    case 0: return 20;
    case 1: return 35;
    case 2: return 48;
    case 3: return 60;
    case 4: return 80;
    case 5: return 8;
    case 10: return 20;
    default: return 0;
  }
}

// Least minutes from point `from` to every point 1..n of a region.
std::vector<int> MinutesFrom(const std::vector<std::vector<std::pair<int, int>>>& graph, int from) {
  std::vector<int> minutes(graph.size(), std::numeric_limits<int>::max());
  using Entry = std::pair<int, int>;
  // Ordered by greater, so the entry with the fewest minutes comes out first.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  minutes[static_cast<size_t>(from)] = 0;
  open.emplace(0, from);
  while (!open.empty()) {
    const auto [m, p] = open.top();
    open.pop();
    // A point is queued again whenever a shorter way is found; its older, longer entries are
    // skipped here.
    if (m > minutes[static_cast<size_t>(p)]) continue;
    for (auto [q, w] : graph[static_cast<size_t>(p)])
      if (m + w < minutes[static_cast<size_t>(q)]) {
        minutes[static_cast<size_t>(q)] = m + w;
        open.emplace(m + w, q);
      }
  }
  return minutes;
}

}  // namespace

int DosRoadMinutes(const RoadRecord& road) {
  const int speed = SpeedOf(road.Class);
  if (speed == 0) return 1;
  // Length counts tenths of a kilometre: 25 on class 1 gives 150 / 35 = 4 minutes, while 3 on
  // class 0 gives 18 / 20 = 0, raised to 1.
  const int minutes = road.Length * 6 / speed;
  return minutes == 0 ? 1 : minutes;
}

std::vector<CrossingLink> ComputeCrossingLinks(const DataSetBuilder& set) {
  std::vector<CrossingLink> links;
  for (int region = 1; region <= 6; ++region) {
    const RegionBuilder& r = set.Region(region);
    const size_t n = r.Points.size();
    // Point numbers start at 1, so slot 0 stays empty.
    std::vector<std::vector<std::pair<int, int>>> graph(n + 1);
    for (size_t i = 0; i < r.Roads.size() && i < DosRoutedRoads; ++i) {
      const RoadRecord& road = r.Roads[i];
      const size_t from = road.From.Value(), to = road.To.Value();
      if (from == 0 || to == 0 || from > n || to > n) continue;
      graph[from].emplace_back(to, DosRoadMinutes(road));
      graph[to].emplace_back(from, DosRoadMinutes(road));
    }
    // The point of each crossing in this region, by crossing number.
    std::vector<std::pair<int, int>> ends;
    for (size_t c = 0; c < set.Crossings.size(); ++c) {
      const CrossingRecord& x = set.Crossings[c];
      if (x.RegionA == region)
        ends.emplace_back(static_cast<int>(c + 1), x.PointA.Value());
      else if (x.RegionB == region)
        ends.emplace_back(static_cast<int>(c + 1), x.PointB.Value());
    }
    for (size_t i = 0; i < ends.size(); ++i) {
      const std::vector<int> minutes = MinutesFrom(graph, ends[i].second);
      // Starting behind i gives each pair once, with the lower crossing number first.
      for (size_t j = i + 1; j < ends.size(); ++j) {
        const int m = minutes[static_cast<size_t>(ends[j].second)];
        if (m == std::numeric_limits<int>::max()) continue;
        // Longer times are stored as 65534, so they never wrap in the 16-bit field.
        links.push_back({static_cast<uint8_t>(region), static_cast<uint8_t>(ends[i].first),
                         static_cast<uint8_t>(ends[j].first), static_cast<uint16_t>(std::min(m, 65534))});
      }
    }
  }
  return links;
}
