/*
 * Turns straight roads between nodes into drawn courses with bends and a length that fits one
 * byte. ShapeRoads rounds the nodes, takes a seeded course from WindingCourse, cuts it where it is
 * too long, and passes the pieces through Simplified and CourseLength. The network is changed in
 * place: pieces after the first are appended as new roads, joined by new plain nodes.
 */
#include "tools/sampledata/road_shapes.h"

#include <algorithm>
#include <cmath>

#include "tools/sampledata/known_crossings.h"
#include "tools/sampledata/seeded_random.h"

namespace {

constexpr double Tolerance = 2;  // 200 m

// Winding of a road class: displacement of a midpoint as a share of its section's length.
double Winding(uint8_t roadClass) {
  switch (roadClass) {
    case DirtRoad: return 0.16;
    case CountyRoad: return 0.13;
    case NationalRoad: return 0.10;
    case EuropeanRoad: return 0.08;
    case Motorway: return 0.03;
    default: return 0.05;  // town roads
  }
}

// Midpoint displacement between the two ends, about one section per 2.5 km (6 km for
// motorways), at most 32 sections; each level of finer sections winds 0.7 times as much.
std::vector<MapPosition> WindingCourse(MapPosition a, MapPosition b, uint8_t roadClass) {
  // The seed depends only on the two end positions, in order, so a road keeps its course when
  // other roads come or go; swapping a and b changes the seed.
  const uint64_t seed =
      MixSeed(MixSeed(MixSeed(MixSeed(0x5EED, static_cast<uint64_t>(a.X)), static_cast<uint64_t>(a.Y)),
                      static_cast<uint64_t>(b.X)),
              static_cast<uint64_t>(b.Y));
  SeededRandom random(seed);
  const double section = roadClass == Motorway ? 60 : 25;
  const double length = Distance(a, b);
  // A county road of 100 units (10 km) halves twice, to 50 and 25, and gets 4 sections; at 25
  // units or less it stays straight.
  int levels = 0;
  while (levels < 5 && length / (1 << levels) > section) ++levels;
  std::vector<MapPosition> course = {a, b};
  for (int level = 0; level < levels; ++level) {
    std::vector<MapPosition> finer;
    for (size_t i = 0; i + 1 < course.size(); ++i) {
      const MapPosition p = course[i], q = course[i + 1];
      const double d = Distance(p, q);
      // Finer bends wind less, so a road curves more than it wiggles.
      const double shift = d * Winding(roadClass) * std::pow(0.7, level) * random.Between(-1, 1);
      // Unit normal of the section, so the midpoint moves sideways only; a section of zero length
      // has no direction and gets no offset.
      const double nx = d > 0 ? -(q.Y - p.Y) / d : 0, ny = d > 0 ? (q.X - p.X) / d : 0;
      finer.push_back(p);
      finer.push_back({(p.X + q.X) / 2 + nx * shift, (p.Y + q.Y) / 2 + ny * shift});
    }
    finer.push_back(course.back());
    course = std::move(finer);
  }
  return course;
}

MapPosition Rounded(MapPosition p) { return {std::round(p.X), std::round(p.Y)}; }

// Douglas-Peucker over course[first..last]: keeps the points that stand out by more than the
// tolerance.
void Thin(const std::vector<MapPosition>& course, size_t first, size_t last, std::vector<bool>& keep) {
  if (last <= first + 1) return;
  double worst = 0;
  size_t at = first;
  for (size_t i = first + 1; i < last; ++i) {
    const double d = DistanceToSegment(course[i], course[first], course[last]);
    if (d > worst) worst = d, at = i;
  }
  if (worst <= Tolerance) return;
  // The farthest point becomes an end of both halves, which are then measured against their own
  // chords.
  keep[at] = true;
  Thin(course, first, at, keep);
  Thin(course, at, last, keep);
}

// Rounds before thinning, so the tolerance is tested on the points that are stored. The result has
// at least two points, which ShapeRoads needs when it strips both ends to get Shape.
std::vector<MapPosition> Simplified(const std::vector<MapPosition>& course) {
  std::vector<MapPosition> rounded;
  for (const auto& p : course) {
    const MapPosition r = Rounded(p);
    if (rounded.empty() || r.X != rounded.back().X || r.Y != rounded.back().Y) rounded.push_back(r);
  }
  if (rounded.size() < 2) return {Rounded(course.front()), Rounded(course.back())};  // both ends at one place
  std::vector<bool> keep(rounded.size(), false);
  keep.front() = keep.back() = true;
  Thin(rounded, 0, rounded.size() - 1, keep);
  std::vector<MapPosition> out;
  for (size_t i = 0; i < rounded.size(); ++i)
    if (keep[i]) out.push_back(rounded[i]);
  return out;
}

}  // namespace

// Rounds once, over the whole sum: 100 units give 105. Two ends at one place still give 1, never
// 0.
int CourseLength(const std::vector<MapPosition>& course) {
  double length = 0;
  for (size_t i = 0; i + 1 < course.size(); ++i) length += Distance(course[i], course[i + 1]);
  return std::max(1, static_cast<int>(std::lround(length * DetourFactor)));
}

void ShapeRoads(RoadNetwork& network) {
  for (auto& node : network.Nodes) node.Position = Rounded(node.Position);
  // Fixed before the loop, because the sections appended below are already shaped.
  const size_t roads = network.Edges.size();
  for (size_t e = 0; e < roads; ++e) {
    // A copy, since AddEdge below can move the storage of Edges.
    const NetEdge original = network.Edges[e];
    const MapPosition a = network.Nodes[static_cast<size_t>(original.A)].Position;
    const MapPosition b = network.Nodes[static_cast<size_t>(original.B)].Position;
    // The winding course, rounded; cuts are made at its points and each section thinned.
    std::vector<MapPosition> course;
    for (const auto& p : WindingCourse(a, b, original.Class)) {
      const MapPosition r = Rounded(p);
      if (course.empty() || r.X != course.back().X || r.Y != course.back().Y) course.push_back(r);
    }
    if (course.size() < 2) course = {a, b};  // both ends at one place
    // A bend never takes a road over the Danube where the road itself does not cross it.
    for (size_t i = 0; i + 1 < course.size(); ++i)
      if (CrossesDanubeOffBridges(course[i], course[i + 1])) {
        course = {a, b};
        break;
      }
    course.front() = a;
    course.back() = b;
    std::vector<double> along = {0};
    for (size_t i = 1; i < course.size(); ++i) along.push_back(along.back() + Distance(course[i - 1], course[i]));

    std::vector<std::vector<MapPosition>> pieces;
    // Rounds up to sections of 250, 5 below the limit, because cuts fall on course points and not
    // exactly on the targets: 600 gives 849 / 250 = 3, and 251 already gives 2. If a piece still
    // exceeds 255, one more section is tried, until there are as many sections as course points.
    for (int sections = (CourseLength(course) + MaxRoadLength - 6) / (MaxRoadLength - 5);; ++sections) {
      std::vector<size_t> cuts = {0};
      for (int k = 1; k < sections; ++k) {
        const double target = along.back() * k / sections;
        // Searching only behind the last cut keeps the cuts ascending. Index 0 is the road's
        // start, so 0 can stand for no point left.
        size_t best = 0;
        for (size_t i = cuts.back() + 1; i + 1 < course.size(); ++i)
          if (best == 0 || std::abs(along[i] - target) < std::abs(along[best] - target)) best = i;
        if (best != 0) cuts.push_back(best);
      }
      cuts.push_back(course.size() - 1);
      pieces.clear();
      bool fits = true;
      for (size_t k = 0; k + 1 < cuts.size(); ++k) {
        // Neighbouring pieces share the cut point, and thinning after the cut keeps it as an end
        // of both.
        pieces.push_back(Simplified(
            {course.begin() + static_cast<long>(cuts[k]), course.begin() + static_cast<long>(cuts[k + 1]) + 1}));
        if (CourseLength(pieces.back()) > MaxRoadLength) fits = false;
      }
      if (fits || sections >= static_cast<int>(course.size())) break;
    }

    int from = original.A;
    for (size_t k = 0; k < pieces.size(); ++k) {
      const std::vector<MapPosition>& piece = pieces[k];
      int end = original.B;
      if (k + 1 < pieces.size())
        end = network.AddNode({piece.back(), network.Nodes[static_cast<size_t>(from)].Region, NodeKind::Plain, -1});
      const int edge = k == 0 ? static_cast<int>(e) : network.AddEdge(from, end, original.Class, original.Number);
      // Fetched after AddEdge, which would invalidate an earlier reference.
      NetEdge& target = network.Edges[static_cast<size_t>(edge)];
      target.A = from;
      target.B = end;
      target.Shape.assign(piece.begin() + 1, piece.end() - 1);
      target.Length = std::min(CourseLength(piece), MaxRoadLength);
      from = end;
    }
  }
}
