// The route list built in one pass against the list built as the route list was first described:
// every point of a leg inserted at the leg's first Kod entry, every place line above the leg's
// earlier lines, and the leg's HKod entries renumbered at every point. On seeded random maps,
// with waypoints, unnamed places, short roads, repeated and missing road numbers and legs that
// fail; the lists must be the same, byte for byte. ZOMA_SEED=<n> repeats a run.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/datafiles/old_format.h"
#include "engine/format_minutes.h"
#include "engine/lang_texts.h"
#include "engine/map_engine.h"
#include "engine/real48_rounding.h"
#include "engine/route_lists.h"
#include "tests/fixtures/point_numbers.h"
#include "tests/fixtures/property_seed.h"
#include "tests/fixtures/temp_dir.h"
#include "tools/dataset/data_set_builder.h"

namespace {

// Builds a slow reference list and compares it with the one the engine computes. InsertingLists
// searches the legs one by one, and InsertingListLeg walks each leg's Pred links back from its
// end, putting every point and line in front of the leg's earlier ones. Header lines and the
// start's Kod entry are added once all the legs are found, so a failed leg returns a list without
// them. The reference uses the engine's own search and matrix but collects its lists in a separate
// RouteLists, leaving Route to ComputeRoute.
size_t Entry(uint8_t roadClass) { return roadClass <= 4 ? roadClass : roadClass == 10 ? 5 : 0; }

// In the default rounding mode nearbyintl takes halves to the even neighbour: 2.5 minutes give 2
// and 3.5 give 4.
std::string Minutes(long double minutes) { return FormatMinutes(static_cast<double>(std::nearbyintl(minutes))); }

// Needs the labels of a finished SearchLeg in the matrix. Lists of earlier legs may already be in
// r and are not touched; an end without a label adds nothing.
void InsertingListLeg(const MapEngine& e, GlobalPoint end, RouteLists& r) {
  const TMatrix& m = e.Matrix;
  if (!m.Visited.Test(end)) return;
  const TBeallitas& s = e.Settings;
  std::array<uint32_t, 11> localKm{};
  uint32_t n = m.NodeOf[end];
  // The total line goes in first with its name only. Place lines are inserted above it, so it is
  // still the last one when its figures are appended.
  r.Eredmeny.push_back("-" + FormatString(e.Points[end].Name, 25, true));
  // l is the leg's first line and h its first Kod entry. The header lines are not in yet, so l
  // indexes HKod as well.
  const size_t l = r.Eredmeny.size() - 1, h = r.Kod.size();
  r.HKod.push_back(std::to_string(h));
  uint32_t legKm = 0, acc = 0;
  // None of the test's road numbers is "...", so the first road of a stretch counts as a new name
  // even when it is unnamed.
  std::string mark = "-", roads, lastName = "...";
  for (;;) {
    const SearchNode& node = m.Nodes[n];
    acc += node.Length / 10u;
    localKm[node.RoadClass] += node.Length / 10u;
    r.Kod.insert(r.Kod.begin() + static_cast<std::ptrdiff_t>(h), mark + std::to_string(node.Point.Value()));
    // Every insertion at h pushes the leg's later points one place on. The numbers already allow
    // for the start entry that InsertingLists puts in front at the end: after a leg of three
    // points from h = 0 the total line holds 3, its index once the start is at 0.
    for (size_t j = l; j < r.HKod.size(); ++j) r.HKod[j] = std::to_string(std::stoul(r.HKod[j]) + 1);
    mark = " ";
    const std::string name(m.RoadName(node));
    if (name != lastName) {
      // The walk runs against the travel direction, so a new name goes in front: "b" and then "a"
      // give "a/b".
      roads = roads.empty() ? name : name + "/" + roads;
      lastName = name;
    }
    if (node.Pred == NoNode) break;
    n = node.Pred;
    const MapPoint& place = e.Points[m.Nodes[n].Point];
    // An unnamed point writes no line; its kilometres and road names carry on to the next named
    // place on the way back.
    if (!place.Name.empty()) {
      const size_t k = Entry(node.RoadClass);
      if (acc == 0) acc = 1;
      const long double factor = RoundToReal48(60 / s.Speed[k].ToLongDouble());
      const long double litres = s.Consumption[k].ToLongDouble() * acc / 100;
      r.Eredmeny.insert(r.Eredmeny.begin() + static_cast<std::ptrdiff_t>(l),
                        FormatString(place.Name, 26, true) + FormatInt(acc, 4) + " " + Minutes(acc * factor) + " " +
                            FormatFixed(litres, 5, 2, e.DecimalSeparator) + " " + roads);
      r.HKod.insert(r.HKod.begin() + static_cast<std::ptrdiff_t>(l), std::to_string(h));
      legKm += acc;
      acc = 0;
      roads.clear();
      lastName = "...";
    }
    // The leg's start is not entered in Kod: it is already there as the end of the leg before, or
    // it is the route's start, which InsertingLists adds.
    if (m.Nodes[n].Pred == NoNode) break;
  }
  // Time and litres of the total come from the kilometres per class, not from the place lines, so
  // the minimum of 1 km per line affects only the kilometres.
  long double hours = 0, litres = 0;
  for (uint8_t c : {0, 1, 2, 3, 4, 10}) {
    hours += localKm[c] / s.Speed[Entry(c)].ToLongDouble();
    litres += s.Consumption[Entry(c)].ToLongDouble() * localKm[c] / 100;
  }
  r.Eredmeny.back() +=
      FormatInt(legKm, 4) + " " + Minutes(60 * hours) + " " + FormatFixed(litres, 5, 2, e.DecimalSeparator);
}

// The route's legs searched and listed that way, as the computation runs them.
RouteLists InsertingLists(MapEngine& e) {
  TMatrix& m = e.Matrix;
  std::vector<GlobalPoint> stops = {m.StartPoint};
  for (int i = 0; i < m.WaypointCount; ++i) stops.push_back(m.Waypoints[static_cast<size_t>(i)]);
  stops.push_back(m.EndPoint);
  RouteLists r;
  for (size_t leg = 1; leg < stops.size(); ++leg) {
    m.ClearSearch();
    if (!m.SearchLeg(stops[leg - 1], stops[leg], e.Settings)) return r;
    InsertingListLeg(e, stops[leg], r);
  }
  r.Kod.insert(r.Kod.begin(), " " + std::to_string(m.StartPoint.Value()));
  r.Eredmeny.insert(r.Eredmeny.begin(), {Texts().TxtRouteHeader, std::string(52, '-')});
  return r;
}

TEST(RouteListPropertyTest, OnePassListsEqualTheInsertingListsOnRandomRoutes) {
  const uint32_t seed = PropertySeed();
  std::mt19937 random(seed);
  const std::vector<std::string> names = {"Alfa", "Bicske", "Győr", "Pécs", "Ács", "Eger"};
  const std::vector<std::string> numbers = {"", "", "M1", "M1", "6", "E75", "12345678"};
  const std::array<uint8_t, 6> classes = {0, 1, 2, 3, 4, 10};
  for (int round = 0; round < 40; ++round) {
    TempDir dir;
    ProgramDirScope scope{dir.Path()};
    DataSetBuilder data;
    RegionBuilder& region = data.Region(2);
    const int pointCount = std::uniform_int_distribution<int>(4, 40)(random);
    std::vector<LocalPoint> points;
    for (int i = 0; i < pointCount; ++i) {
      const auto x = static_cast<MapUnit>(10 + random() % 500), y = static_cast<MapUnit>(10 + random() % 500);
      // About one point in three stays unnamed, so many stretches run over several roads.
      const bool named = random() % 3 != 0;
      points.push_back(named ? region.Settlement(x, y, {{'H', names[random() % names.size()]}}) : region.Point(x, y));
    }
    // A chain through the points with a gap now and then, and roads across it.
    auto road = [&](LocalPoint a, LocalPoint b) {
      // Lengths of 1 to 9 tenths count as no whole kilometre, so the minimum of 1 km on a place
      // line is met often.
      region.Road(a, b, static_cast<uint8_t>(random() % 40), classes[random() % classes.size()],
                  numbers[random() % numbers.size()]);
    };
    // A gap about once in twelve steps can split the map, unless a cross road closes it; that is
    // where the failing legs come from.
    for (int i = 1; i < pointCount; ++i)
      if (random() % 12 != 0) road(points[static_cast<size_t>(i - 1)], points[static_cast<size_t>(i)]);
    for (int i = 0; i < pointCount; ++i) road(points[random() % points.size()], points[random() % points.size()]);
    ApplyLanguageTexts(1);
    data.Write(dir.Path());
    MapEngine e;
    e.InitRegions();
    ApplyRegionTexts(1, e.Regions);
    for (TOrszag& r : e.Regions) r.Shown = false;
    e.Region(2).Shown = true;
    e.Settings.SetDefaults();
    ASSERT_TRUE(e.LoadShownRegions());

    for (int query = 0; query < 6; ++query) {
      TMatrix& m = e.Matrix;
      auto pick = [&] { return e.Region(2).GlobalOf(points[random() % points.size()]); };
      m.StartPoint = pick();
      m.EndPoint = pick();
      m.WaypointCount = static_cast<uint8_t>(random() % 4);
      for (int i = 0; i < m.WaypointCount; ++i) m.Waypoints[static_cast<size_t>(i)] = pick();
      m.Mode = static_cast<RouteMode>(random() % 3);
      // ComputeRoute does nothing for such a request, and Route would still hold the lists of the
      // query before.
      if (m.StartPoint == m.EndPoint && m.WaypointCount == 0) continue;
      SCOPED_TRACE(::testing::Message() << "ZOMA_SEED=" << seed << " round " << round << " query " << query);
      const RouteLists expected = InsertingLists(e);
      e.ComputeRoute();
      EXPECT_EQ(e.Route.Eredmeny, expected.Eredmeny);
      EXPECT_EQ(e.Route.Kod, expected.Kod);
      EXPECT_EQ(e.Route.HKod, expected.HKod);
      // Stops at the first query that differs, so that the output stays with one seed, round and
      // query.
      if (HasFailure()) return;
    }
  }
}

}  // namespace
