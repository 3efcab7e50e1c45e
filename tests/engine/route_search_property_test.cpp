// The route search against a textbook Dijkstra on seeded random graphs, and the fast six-byte
// rounding against the six-byte real itself. The seed is printed; ZOMA_SEED=<n> repeats a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <queue>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/datafiles/real48.h"
#include "engine/datafiles/record_limits.h"
#include "engine/lang_texts.h"
#include "engine/map_point.h"
#include "engine/real48_rounding.h"
#include "engine/t_beallitas.h"
#include "engine/t_matrix.h"
#include "tests/fixtures/point_numbers.h"
#include "tests/fixtures/property_seed.h"

namespace {

// The six-byte real's own rounding, independent of the fast path under test.
long double Stored(long double x) { return Real48::FromLongDouble(x).ToLongDouble(); }

int EntryOf(uint8_t roadClass) { return roadClass <= 4 ? roadClass : roadClass == 10 ? 5 : 0; }

// Weight per tenth of a km of settings entry k under mode, as the settings define it.
long double Weight(RouteMode mode, const TBeallitas& s, int k) {
  const auto i = static_cast<size_t>(k);
  switch (mode) {
    case Fastest: return Stored(60 / s.Speed[i].ToLongDouble());
    case Cheapest:
      return Stored((s.Consumption[i].ToLongDouble() * s.FuelPrice.ToLongDouble() + s.ExtraCost[i].ToLongDouble()) /
                    100);
    default: return 1;
  }
}

struct Road {
  GlobalPoint From, To;
  uint8_t Length;  // as stored in the record: 0 means 1 km
  uint8_t Class;
  std::string Name;
  uint8_t Tenths() const { return Length == 0 ? 10 : Length; }
  bool Enters() const { return Class <= 4 || Class == 10; }
};

struct RandomGraph {
  std::vector<GlobalPoint> Points;  // Points[0] .. the connected part, then an island if any
  size_t ConnectedCount = 0;
  std::vector<Road> Roads;
};

RandomGraph MakeGraph(std::mt19937& random) {
  auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  RandomGraph g;
  const int connected = uniform(2, 120);
  const int island = uniform(0, 3) == 0 ? uniform(1, 3) : 0;
  // Point numbers scattered over the table, so that no numbering is taken for granted.
  const int base = uniform(0, static_cast<int>(PointTableSize) - 1 - 4 * (connected + island));
  for (int i = 0; i < connected + island; ++i) g.Points.push_back(static_cast<GlobalPoint>(base + 1 + 4 * i));
  std::shuffle(g.Points.begin(), g.Points.end(), random);
  g.ConnectedCount = static_cast<size_t>(connected);

  const uint8_t classes[] = {0, 1, 2, 3, 4, 10};
  const char* names[] = {"", "", "M1", "E75", "12345", "7"};
  auto road = [&](size_t a, size_t b, bool entering) {
    int length = uniform(0, 255);
    if (uniform(0, 9) == 0) length = uniform(0, 1);  // unmeasured roads and crossings
    const uint8_t cls = entering || uniform(0, 3) > 0 ? classes[uniform(0, 5)] : static_cast<uint8_t>(uniform(5, 9));
    if (uniform(0, 1) == 0) std::swap(a, b);
    g.Roads.push_back({g.Points[a], g.Points[b], static_cast<uint8_t>(length), cls, names[uniform(0, 5)]});
  };
  // A spanning tree joins the connected part; further roads add cycles, parallels and loops.
  for (int i = 1; i < connected; ++i) road(static_cast<size_t>(i), static_cast<size_t>(uniform(0, i - 1)), true);
  const int extra = uniform(0, 2 * connected);
  for (int i = 0; i < extra; ++i) {
    const auto a = static_cast<size_t>(uniform(0, connected - 1));
    const auto b = uniform(0, 9) == 0 ? a : static_cast<size_t>(uniform(0, connected - 1));
    road(a, b, false);
  }
  for (int i = 1; i < island; ++i)
    road(static_cast<size_t>(connected + i), static_cast<size_t>(connected + i - 1), true);
  return g;
}

// The graph's roads, in order, in m.
void AddRoads(TMatrix& m, const RandomGraph& g) {
  for (const Road& r : g.Roads)
    m.AddRoad(r.From, r.To, {LocalPoint{}, LocalPoint{}, r.Length, r.Class, NoRoadName, 0, 0}, r.Name);
}

// A query's ends: the start in the connected part, the target there too, or anywhere (island
// included) for the third query of a round.
std::pair<GlobalPoint, GlobalPoint> PickEnds(std::mt19937& random, const RandomGraph& g, int query) {
  auto pick = [&](size_t count) { return g.Points[std::uniform_int_distribution<size_t>(0, count - 1)(random)]; };
  const GlobalPoint start = pick(g.ConnectedCount);
  const GlobalPoint target = query == 2 ? pick(g.Points.size()) : pick(g.ConnectedCount);
  return {start, target};
}

void RandomSettings(std::mt19937& random, TBeallitas& s) {
  std::uniform_real_distribution<double> unit(0, 1);
  auto maybeZero = [&](double value) { return unit(random) < 0.15 ? 0.0 : value; };
  for (size_t k = 0; k < 6; ++k) {
    s.Speed[k] = Real48::FromDouble(1 + 199 * unit(random));
    s.Consumption[k] = Real48::FromDouble(maybeZero(20 * unit(random)));
    s.ExtraCost[k] = Real48::FromDouble(maybeZero(2000 * unit(random)));
  }
  s.FuelPrice = Real48::FromDouble(maybeZero(5000 * unit(random)));
}

// The roads at each point with their costs under one mode and set of settings.
using Adjacency = std::map<GlobalPoint, std::vector<std::pair<GlobalPoint, long double>>>;
Adjacency RoadCosts(const RandomGraph& g, RouteMode mode, const TBeallitas& s) {
  Adjacency adjacent;
  for (const Road& r : g.Roads) {
    if (!r.Enters()) continue;
    const long double w = Weight(mode, s, EntryOf(r.Class));
    adjacent[r.From].push_back({r.To, w * r.Tenths()});
    adjacent[r.To].push_back({r.From, w * r.Tenths()});
  }
  return adjacent;
}

// The least cost of every point reached; an unreachable point has none.
struct LeastCosts {
  std::map<GlobalPoint, long double> Of;
  std::optional<long double> operator[](GlobalPoint p) const {
    const auto it = Of.find(p);
    return it == Of.end() ? std::nullopt : std::optional<long double>(it->second);
  }
};

// Textbook Dijkstra with a binary heap, every cost stored as a six-byte real exactly as the
// search stores its labels.
LeastCosts Dijkstra(const Adjacency& adjacent, GlobalPoint start) {
  LeastCosts cost;
  using Entry = std::pair<long double, GlobalPoint>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> heap;
  cost.Of[start] = 0;
  heap.push({0, start});
  while (!heap.empty()) {
    const auto [c, p] = heap.top();
    heap.pop();
    if (c != cost.Of[p]) continue;
    const auto roads = adjacent.find(p);
    if (roads == adjacent.end()) continue;
    for (const auto& [q, roadCost] : roads->second) {
      const long double candidate = Stored(c + roadCost);
      const auto known = cost.Of.find(q);
      if (known == cost.Of.end() || candidate < known->second) {
        cost.Of[q] = candidate;
        heap.push({candidate, q});
      }
    }
  }
  return cost;
}

std::string DefaultName(uint8_t roadClass) {
  const LangTexts& t = Texts();
  const std::string name = roadClass == 0    ? t.DefaultRoadNameDirt
                           : roadClass == 1  ? t.DefaultRoadNameCounty
                           : roadClass == 10 ? t.DefaultRoadNameInSettlement
                                             : "";
  return name.substr(0, 5);
}

// The labels' way from target back to start runs along real roads, and its cost, computed again
// road by road, is the target's label cost.
void ExpectRealWay(const TMatrix& m, const RandomGraph& g, GlobalPoint start, GlobalPoint target, RouteMode mode,
                   const TBeallitas& s) {
  std::vector<const SearchNode*> way;
  for (uint32_t n = m.NodeOf[target]; n != NoNode; n = m.Nodes[n].Pred) {
    ASSERT_LE(way.size(), m.Nodes.size()) << "the Pred links run in a circle";
    way.insert(way.begin(), &m.Nodes[n]);
  }
  ASSERT_EQ(way.front()->Point, start);
  long double cost = 0;
  for (size_t i = 1; i < way.size(); ++i) {
    const SearchNode& from = *way[i - 1];
    const SearchNode& to = *way[i];
    const bool onRoad = std::any_of(g.Roads.begin(), g.Roads.end(), [&](const Road& r) {
      const bool joins = (r.From == from.Point && r.To == to.Point) || (r.From == to.Point && r.To == from.Point);
      const std::string name = r.Name.empty() ? DefaultName(r.Class) : r.Name;
      return r.Enters() && joins && r.Tenths() == to.Length && r.Class == to.RoadClass && name == m.RoadName(to);
    });
    ASSERT_TRUE(onRoad) << "no such road from " << from.Point << " to " << to.Point;
    cost = Stored(cost + Weight(mode, s, EntryOf(to.RoadClass)) * to.Length);
  }
  EXPECT_EQ(cost, m.NodeOfPoint(target).Cost);
}

TEST(RouteSearchPropertyTest, CostsEqualATextbookDijkstrasInEveryMode) {
  const uint32_t seed = PropertySeed();
  std::mt19937 random(seed);
  ApplyLanguageTexts(1);
  std::vector<MapPoint> points(PointTableSize);
  TBeallitas settings;
  settings.SetDefaults();

  for (int round = 0; round < 150; ++round) {
    const RandomGraph g = MakeGraph(random);
    TMatrix m;
    m.PointTable = &points;
    AddRoads(m, g);
    ASSERT_EQ(m.CheckGraph(), std::nullopt);
    RandomSettings(random, settings);

    for (RouteMode mode : {Shortest, Fastest, Cheapest}) {
      m.Mode = mode;
      const Adjacency adjacent = RoadCosts(g, mode, settings);
      for (int query = 0; query < 3; ++query) {
        const auto [start, target] = PickEnds(random, g, query);
        if (start == target) continue;
        SCOPED_TRACE(::testing::Message() << "ZOMA_SEED=" << seed << " round " << round << " mode " << int(mode)
                                          << " from " << start << " to " << target);
        const auto expected = Dijkstra(adjacent, start);
        m.ClearSearch();
        const bool found = m.SearchLeg(start, target, settings);
        ASSERT_EQ(found, expected[target].has_value());
        ASSERT_EQ(m.CheckGraph(), std::nullopt);  // the search's copy of the roads agrees with the chains

        // Labels are six-byte reals, never below the least cost; every point cheaper than the
        // target (every reachable one when the target cannot be reached) has exactly that cost.
        const long double bound = found ? *expected[target] : std::numeric_limits<long double>::infinity();
        for (GlobalPoint p : g.Points) {
          if (!m.Visited.Test(p)) {
            EXPECT_FALSE(expected[p] && *expected[p] < bound) << "point " << p << " was never labelled";
            continue;
          }
          const long double c = m.NodeOfPoint(p).Cost;
          ASSERT_TRUE(expected[p].has_value()) << "point " << p << " labelled but unreachable";
          EXPECT_EQ(c, Stored(c)) << "point " << p;
          EXPECT_GE(c, *expected[p]) << "point " << p;
          if (*expected[p] < bound) {
            EXPECT_EQ(c, *expected[p]) << "point " << p;
          }
        }
        if (!found) continue;
        EXPECT_EQ(m.NodeOfPoint(target).Cost, *expected[target]);
        ExpectRealWay(m, g, start, target, mode, settings);
        if (HasFatalFailure()) return;
      }
    }
  }
}

// The search as it was before it ran in whole units: candidates computed and compared in
// extended precision, labels in a pool linked into the two work lists through NextInQueue, the
// roads of a point read from the graph's own chains (outgoing ones, then incoming ones). The
// search must give exactly its labels.
struct OracleLabel {
  GlobalPoint Point;
  long double Cost;
  uint32_t Pred, Edge, Next;
};
struct OracleResult {
  bool Found = false;
  std::vector<OracleLabel> Labels;
};
OracleResult ExtendedSearch(const TMatrix& m, GlobalPoint start, GlobalPoint target, RouteMode mode,
                            const TBeallitas& s) {
  OracleResult result;
  std::array<long double, 11> classWeight{};
  for (uint8_t c = 0; c < 11; ++c) {
    const long double w = Weight(mode, s, EntryOf(c));
    if (!(w >= 0) || (mode == Fastest && !(s.Speed[static_cast<size_t>(EntryOf(c))].ToLongDouble() > 0))) return result;
    classWeight[c] = w;
  }
  const long double initialBest = Stored(1.7E38L);
  long double best = initialBest;
  std::vector<OracleLabel>& work = result.Labels;
  std::map<GlobalPoint, uint32_t> nodeOf;
  auto label = [&](GlobalPoint p, long double cost, uint32_t pred, uint32_t edge) {
    work.push_back({p, cost, pred, edge, NoNode});
    nodeOf[p] = static_cast<uint32_t>(work.size() - 1);
    return nodeOf[p];
  };
  label(start, 0, NoNode, NoEdge);
  uint32_t scanHead = 0, scanLast = 0, buildHead = NoNode, buildTail = NoNode;
  auto append = [&](uint32_t n) {
    if (buildHead == NoNode)
      buildHead = n;
    else
      work[buildTail].Next = n;
    buildTail = n;
  };
  for (;;) {
    for (uint32_t l = scanHead; l != NoNode;) {
      const long double cost = work[l].Cost;
      const GlobalPoint point = work[l].Point;
      auto relax = [&](uint32_t e, GlobalPoint p) {
        const RoadEdge& road = m.Edge(e);
        const long double c = cost + classWeight[road.RoadClass] * static_cast<uint8_t>(road.Length);
        if (c > best) return;
        const auto known = nodeOf.find(p);
        if (known == nodeOf.end()) {
          const uint32_t n = label(p, Stored(c), l, e);
          if (p == target) best = work[n].Cost;
          append(n);
          return;
        }
        const uint32_t o = known->second;
        if (!(c < work[o].Cost)) return;
        work[o].Cost = Stored(c);
        if (p == target) best = work[o].Cost;
        if (work[o].Next == NoNode && o != buildTail && o != scanLast) append(o);
        work[o].Pred = l;
        work[o].Edge = e;
      };
      for (uint32_t e = m.FirstOutgoing(point); e != NoEdge; e = m.Edge(e).NextFrom) relax(e, m.Edge(e).To);
      for (uint32_t e = m.FirstIncoming(point); e != NoEdge; e = m.Edge(e).NextTo) relax(e, m.Edge(e).From);
      const uint32_t next = work[l].Next;
      work[l].Next = NoNode;
      l = next;
    }
    if (buildHead == NoNode) break;
    scanHead = buildHead;
    scanLast = buildTail;
    buildHead = NoNode;
  }
  result.Found = initialBest - best >= 100;
  return result;
}

// Settings whose weights lie far apart: one settings entry 2^8 .. 2^24 times dearer than the
// others. Past about 2^15 the weights do not fit 64-bit units at all; below it the dearest
// roads cost up to 2^61 units each, and a way of a few of them leaves the 64-bit range part way.
void SpreadSettings(std::mt19937& random, TBeallitas& s) {
  std::uniform_real_distribution<double> unit(0, 1);
  const double ratio = std::ldexp(1 + unit(random), std::uniform_int_distribution<int>(8, 24)(random));
  const auto dear = std::uniform_int_distribution<size_t>(0, 5)(random);
  for (size_t k = 0; k < 6; ++k) {
    const double speed = 1 + 199 * unit(random);
    s.Speed[k] = Real48::FromDouble(k == dear ? speed : speed * ratio);
    s.Consumption[k] = Real48::FromDouble(0);
    const double extra = 1 + 1000 * unit(random);
    s.ExtraCost[k] = Real48::FromDouble(k == dear ? extra : extra / ratio);
  }
  s.FuelPrice = Real48::FromDouble(5000 * unit(random));
}

TEST(RouteSearchPropertyTest, LabelsEqualTheExtendedPrecisionSearchsInEveryMode) {
  const uint32_t seed = PropertySeed();
  std::mt19937 random(seed);
  ApplyLanguageTexts(1);
  std::vector<MapPoint> points(PointTableSize);
  TBeallitas settings;

  for (int round = 0; round < 300; ++round) {
    const RandomGraph g = MakeGraph(random);
    TMatrix m;
    m.PointTable = &points;
    AddRoads(m, g);
    ASSERT_EQ(m.CheckGraph(), std::nullopt);
    settings.SetDefaults();
    if (round % 3 == 1) RandomSettings(random, settings);
    if (round % 3 == 2) SpreadSettings(random, settings);

    for (RouteMode mode : {Shortest, Fastest, Cheapest}) {
      m.Mode = mode;
      for (int query = 0; query < 3; ++query) {
        const auto [start, target] = PickEnds(random, g, query);
        if (start == target) continue;
        SCOPED_TRACE(::testing::Message() << "ZOMA_SEED=" << seed << " round " << round << " mode " << int(mode)
                                          << " from " << start << " to " << target);
        const OracleResult expected = ExtendedSearch(m, start, target, mode, settings);
        m.ClearSearch();
        ASSERT_EQ(m.SearchLeg(start, target, settings), expected.Found);
        if (expected.Labels.empty()) continue;  // meaningless weights: no search
        ASSERT_EQ(m.Nodes.size(), expected.Labels.size());
        for (size_t i = 0; i < m.Nodes.size(); ++i) {
          const SearchNode& node = m.Nodes[i];
          const OracleLabel& want = expected.Labels[i];
          ASSERT_EQ(node.Point, want.Point) << "label " << i;
          ASSERT_EQ(node.Cost, want.Cost) << "label " << i;
          ASSERT_EQ(node.Pred, want.Pred) << "label " << i;
          ASSERT_EQ(m.NodeOf[node.Point], i);
          ASSERT_EQ(node.Edge, want.Edge) << "label " << i;
          if (want.Edge == NoEdge) continue;
          const RoadEdge& road = m.Edge(want.Edge);
          ASSERT_EQ(node.Length, road.Length) << "label " << i;
          ASSERT_EQ(node.RoadClass, road.RoadClass) << "label " << i;
        }
      }
    }
  }
}

// x86's 80-bit extended format: 64-bit significand with an explicit leading bit, 15-bit exponent.
long double Extended(bool negative, int exponent, uint64_t significand) {
  unsigned char bytes[sizeof(long double)] = {};
  const auto top = static_cast<uint16_t>((negative ? 0x8000 : 0) | (exponent + 16383));
  std::memcpy(bytes, &significand, 8);
  std::memcpy(bytes + 8, &top, 2);
  long double x;
  std::memcpy(&x, bytes, sizeof x);
  return x;
}

TEST(RoundToReal48Test, AgreesWithTheSixByteRealOnRandomValuesTiesAndEnds) {
  static_assert(std::numeric_limits<long double>::digits == 64, "the test builds 80-bit extended values");
  const uint32_t seed = PropertySeed();
  std::mt19937_64 random(seed);
  auto check = [&](long double x) {
    const long double expected = Stored(x);
    const long double fast = RoundToReal48(x);
    ASSERT_TRUE(fast == expected && std::signbit(fast) == std::signbit(expected))
        << "ZOMA_SEED=" << seed << " x=" << std::hexfloat << x << " fast=" << fast << " expected=" << expected;
  };
  // The 24 low bits of the significand are the ones the six-byte real drops.
  constexpr uint64_t Dropped = (uint64_t{1} << 24) - 1, Half = uint64_t{1} << 23, Lead = uint64_t{1} << 63;
  const uint64_t endings[] = {0, 1, Half - 1, Half, Half + 1, Dropped};
  for (int i = 0; i < 200000; ++i) {
    const bool negative = (random() & 1) != 0;
    const int exponent = static_cast<int>(random() % 281) - 140;  // inside, at and beyond both ends
    uint64_t significand = random() | Lead;
    if (i % 2 == 0) significand = (significand & ~Dropped) | endings[random() % 6];  // ties and neighbours
    if (i % 16 == 0) significand |= ~Dropped;  // a tie or more carries into the next binade
    check(Extended(negative, exponent, significand));
  }
  for (long double x : {0.0L, -0.0L, 1.0L, 0.1L, 1.7E38L, -1.7E38L, 1.7014118346046923e38L, 3e38L, 1e-38L, 2.9e-39L,
                        1e-45L, std::numeric_limits<long double>::infinity(),
                        -std::numeric_limits<long double>::infinity(), std::numeric_limits<long double>::quiet_NaN(),
                        std::numeric_limits<long double>::denorm_min(), std::numeric_limits<long double>::max()})
    check(x);
  for (int e = -131; e <= 128; ++e)
    for (uint64_t ending : endings) {
      check(Extended(false, e, Lead | ending));     // the binade's smallest significands
      check(Extended(true, e, ~Dropped | ending));  // its largest: rounding up carries
    }
}

}  // namespace
