// Border crossings and roads of the written set at real bridges, ferries, passes and border
// crossings: the Danube course parts the places on its two banks, no written road crosses the
// Danube off a bridge or ferry of the table, every entry of the table between two regions is a
// crossing with its road's class and numbers, and the borders between countries and the
// European roads of the table are crossed nowhere else.
#include "tools/sampledata/known_crossings.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "tests/fixtures/point_numbers.h"
#include "tests/sampledata/written_set.h"
#include "tools/sampledata/danube.h"
#include "tools/sampledata/gazetteer.h"
#include "tools/sampledata/projection.h"
#include "tools/sampledata/sample_regions.h"

namespace {

// The region numbers count from 1 and keep the order of the written record, which the comparisons
// by region pair rely on.
struct PlacedCrossing {
  int RegionA, RegionB;
  // Taken from the point on RegionA's side; the position of RegionB's point is not kept.
  MapPosition At;
  uint8_t Class;
  std::set<std::string> NumbersA, NumbersB;  // of the roads at either end
};

MapPosition At(const PointRecord& p) { return {double(p.X), double(p.Y)}; }

// The numbers of the roads that end at a point of a region.
std::set<std::string> NumbersAt(const WrittenRegion& r, LocalPoint point) {
  // A road counts whether it starts or ends at the point. One whose index lies past the end of
  // RoadNames has no name entry and is skipped, and the set lists a number once even when two
  // roads carry it.
  std::set<std::string> out;
  for (const RoadRecord& road : r.Roads)
    if ((road.From == point || road.To == point) && road.RoadNameIndex < r.RoadNames.size())
      out.insert(r.RoadNames[road.RoadNameIndex].Number);
  return out;
}

std::vector<PlacedCrossing> WrittenCrossings() {
  const WrittenDataSet& set = WrittenSet();
  std::vector<PlacedCrossing> out;
  for (const CrossingRecord& c : set.Crossings) {
    const WrittenRegion& a = set.Regions[c.RegionA - 1u];
    const WrittenRegion& b = set.Regions[c.RegionB - 1u];
    // Region and point numbers count from 1, so region 3 is element 2. A point number of 0 wraps
    // round in the unsigned subtraction, and at() then throws instead of reading a wrong point.
    out.push_back({c.RegionA, c.RegionB, At(a.Points.at(c.PointA.Value() - 1u)), c.Class, NumbersAt(a, c.PointA),
                   NumbersAt(b, c.PointB)});
  }
  return out;
}

TEST(KnownCrossings, TheDanubeCoursePartsItsBanks) {
  struct Pair {
    const char* name;
    double latitudeA, longitudeA, latitudeB, longitudeB;
    bool across;
  } pairs[] = {
      {"Bratislava - Rusovce", 48.148, 17.107, 48.055, 17.145, true},
      {"Šamorín - Rajka", 48.030, 17.310, 47.996, 17.198, true},
      {"Gabčíkovo - Ásványráró", 47.892, 17.579, 47.827, 17.494, true},
      {"Komárno - Komárom", 47.764, 18.123, 47.743, 18.119, true},
      {"Štúrovo - Esztergom", 47.795, 18.718, 47.793, 18.741, true},
      {"Szob - Pilismarót", 47.819, 18.870, 47.785, 18.875, true},
      {"Nagymaros - Visegrád", 47.793, 18.960, 47.785, 18.971, true},
      {"Vác - Tahitótfalu", 47.776, 19.136, 47.752, 19.079, true},
      {"Göd - Szentendre", 47.683, 19.134, 47.669, 19.076, true},
      {"Dunakeszi - Leányfalu", 47.636, 19.139, 47.718, 19.086, true},
      {"Budapest XXII - XXI", 47.427, 19.040, 47.430, 19.071, true},
      {"Érd - Halásztelek", 47.395, 18.914, 47.362, 18.981, true},
      {"Százhalombatta - Tököl", 47.329, 18.939, 47.322, 18.962, true},
      {"Ercsi - Szigetújfalu", 47.252, 18.896, 47.234, 18.927, true},
      {"Dunaújváros - Dunavecse", 46.965, 18.940, 46.915, 18.971, true},
      {"Bölcske - Harta", 46.741, 18.967, 46.698, 19.031, true},
      {"Paks - Dunapataj", 46.622, 18.856, 46.644, 18.996, true},
      {"Bátaszék - Baja", 46.194, 18.723, 46.183, 18.953, true},
      {"Mohács - Dávod", 45.990, 18.686, 45.995, 18.917, true},
      {"Ostrov - Călăraşi", 44.117, 27.367, 44.200, 27.330, true},
      {"Feteşti - Cernavodă", 44.383, 27.833, 44.340, 28.033, true},
      {"Giurgeni - Hârşova", 44.767, 27.883, 44.686, 27.950, true},
      {"Brăila - Smârdan", 45.272, 27.974, 45.287, 28.004, true},
      {"Titcov - Peceneaga", 44.997, 28.126, 45.017, 28.133, true},
      {"Frecăţei - Ostrov (Tulcea)", 44.900, 28.117, 44.933, 28.150, true},
      {"Agaua - Dăeni", 44.834, 28.076, 44.833, 28.117, true},
      {"Galaţi - I.C. Brătianu", 45.437, 28.050, 45.406, 28.054, true},
      {"Vác - Sződliget", 47.776, 19.136, 47.733, 19.147, false},
      {"Szentendre - Tahitótfalu", 47.669, 19.076, 47.752, 19.079, false},
      {"Esztergom - Dömös", 47.793, 18.741, 47.765, 18.910, false},
      {"Komárom - Almásfüzitő", 47.743, 18.119, 47.728, 18.262, false},
      {"Cernavodă - Hârşova", 44.340, 28.033, 44.686, 27.950, false},
      {"Brăila - Galaţi", 45.272, 27.974, 45.437, 28.050, false},
  };
  // A straight line between opposite banks meets the course an odd number of times, one between
  // places on the same bank an even number, however the river winds. A line cutting across a bend
  // with 2 meetings gives 2 % 2 = 0, the value expected when across is false.
  for (const Pair& p : pairs)
    EXPECT_EQ(
        DanubeMeetings(ProjectToMap(p.latitudeA, p.longitudeA), ProjectToMap(p.latitudeB, p.longitudeB)).size() % 2,
        p.across ? 1u : 0u)
        << p.name;
}

// Every place of the extract near the river lies on the bank of its county (Pest county and
// Budapest lie on both; so does Bratislava, whose Rusovce is across the river).
TEST(KnownCrossings, PlacesNearTheDanubeLieOnTheirCountysBank) {
  const std::map<std::string, DanubeBank> banks = {
      {"SK", DanubeBank::Left},     {"HU GS", DanubeBank::Right}, {"HU KE", DanubeBank::Right},
      {"HU FE", DanubeBank::Right}, {"HU TO", DanubeBank::Right}, {"HU BA", DanubeBank::Right},
      {"HU BK", DanubeBank::Left},  {"RO CL", DanubeBank::Left},  {"RO IL", DanubeBank::Left},
      {"RO BR", DanubeBank::Left},  {"RO GL", DanubeBank::Left},  {"RO CT", DanubeBank::Right},
      {"RO TL", DanubeBank::Right}};
  size_t checked = 0;
  for (const GazetteerPlace& p : ReadGazetteerPlaces(std::filesystem::path(ZOMA_GAZETTEER_DIR) / "settlements.tsv")) {
    // Slovakia is looked up by country alone, the others by country and county, as in "HU GS".
    // Counties without an entry, such as those on both banks, are passed over.
    auto it = banks.find(p.Country == "SK" ? p.Country : p.Country + " " + p.County);
    if (it == banks.end() || p.Name == "Rusovce") continue;
    // Ten map units make a kilometre, so places are judged up to 6 km from the river; those
    // farther off come back as Away.
    const DanubeBank bank = BankOf(ProjectToMap(p.Latitude, p.Longitude), 60);
    if (bank == DanubeBank::Away) continue;
    ++checked;
    EXPECT_EQ(bank, it->second) << p.Country << " " << p.County << " " << p.Name;
  }
  EXPECT_GE(checked, 80u);
}

TEST(KnownCrossings, NoRoadCrossesTheDanubeOffItsBridgesAndFerries) {
  size_t overBridges = 0;
  for (const WrittenRegion& r : WrittenSet().Regions)
    for (const RoadRecord& road : r.Roads) {
      // The road as drawn: its From point, the shape points in stored order, its To point. With 2
      // shape points that gives 4 positions and 3 straight pieces, each tested by itself, since a
      // bend can reach the river where the direct line between the ends does not.
      std::vector<MapPosition> course = {At(r.Points.at(road.From.Value() - 1u))};
      for (size_t k = 0; k < road.ShapeCount; ++k) {
        const ShapePointRecord& s = r.Shapes.at(road.FirstShape + k);
        course.push_back({double(s.X), double(s.Y)});
      }
      course.push_back(At(r.Points.at(road.To.Value() - 1u)));
      for (size_t i = 0; i + 1 < course.size(); ++i) {
        EXPECT_FALSE(CrossesDanubeOffBridges(course[i], course[i + 1]))
            << "region " << (&r - &WrittenSet().Regions[0]) + 1 << " class " << int(road.Class) << " road at "
            << course[i].X << "," << course[i].Y << " - " << course[i + 1].X << "," << course[i + 1].Y;
        // Counting the meetings lets the final check show that roads do reach the river, so the
        // test cannot pass for lack of any.
        overBridges += DanubeMeetings(course[i], course[i + 1]).size();
      }
    }
  EXPECT_GE(overBridges, 10u);
}

// Returns the first crossing within the radius in list order, not the nearest, or null when there
// is none. The pointer leads into the caller's vector, which must outlive it, so callers keep the
// result of WrittenCrossings in a variable.
const PlacedCrossing* CrossingNear(const std::vector<PlacedCrossing>& crossings, const KnownCrossing& k) {
  const MapPosition at = ProjectToMap(k.Latitude, k.Longitude);
  for (const PlacedCrossing& c : crossings)
    if (Distance(c.At, at) <= KnownCrossingRadius) return &c;
  return nullptr;
}

TEST(KnownCrossings, EveryCrossingOfTheTableIsACrossingWithItsRoad) {
  const auto crossings = WrittenCrossings();
  size_t checked = 0;
  for (const KnownCrossing& k : KnownCrossings()) {
    if (k.PlaceA.empty()) continue;  // a bridge inside a city
    ++checked;
    const PlacedCrossing* c = CrossingNear(crossings, k);
    // Fatal, because c is dereferenced below: the first missing crossing ends the test, while
    // wrong classes or numbers are reported and the loop goes on.
    ASSERT_NE(c, nullptr) << k.What;
    auto joined = [](const std::set<std::string>& numbers) {
      std::string out;
      for (const std::string& n : numbers) out += n + " ";
      return out;
    };
    EXPECT_EQ(c->Class, k.Class) << k.What << ": roads " << joined(c->NumbersA) << "/ " << joined(c->NumbersB);
    // NumberA is sought on the RegionA side and NumberB on the RegionB side, so the table has to
    // name its sides in the order of the written record. An empty number leaves that side
    // unchecked.
    for (const auto& [number, numbers] : {std::pair{k.NumberA, c->NumbersA}, std::pair{k.NumberB, c->NumbersB}}) {
      if (!number.empty()) {
        EXPECT_TRUE(numbers.count(std::string(number))) << k.What << ": " << number;
      }
    }
  }
  EXPECT_GE(checked, 25u);
}

TEST(KnownCrossings, BordersBetweenCountriesAndTheEuropeanRoadsAreCrossedOnlyThere) {
  const auto crossings = WrittenCrossings();
  // The borders that the table's European roads cross, by number.
  std::set<std::tuple<std::string, int, int>> tabled;
  // The region pair comes from the written crossing near the entry, so an entry without one adds
  // nothing.
  for (const KnownCrossing& k : KnownCrossings())
    if (const PlacedCrossing* c = CrossingNear(crossings, k); c && k.NumberA.starts_with("E"))
      tabled.insert({std::string(k.NumberA), c->RegionA, c->RegionB});
  for (const PlacedCrossing& c : crossings) {
    const KnownCrossing* near = nullptr;
    // Entries inside a city do not count. With no break, the last entry within the radius stays in
    // near; null means there is none.
    for (const KnownCrossing& k : KnownCrossings())
      if (!k.PlaceA.empty() && Distance(c.At, ProjectToMap(k.Latitude, k.Longitude)) <= KnownCrossingRadius) near = &k;
    if (CountryOfRegion(c.RegionA) != CountryOfRegion(c.RegionB)) {
      EXPECT_NE(near, nullptr) << "regions " << c.RegionA << "-" << c.RegionB << " at " << c.At.X << "," << c.At.Y;
    }
    for (const auto& [number, regionA, regionB] : tabled) {
      // If the set holds {"E60", 1, 2}, a crossing from region 1 to 2 with E60 at both ends must
      // lie at an entry numbered E60, while one with E60 at a single end is left alone.
      if (regionA == c.RegionA && regionB == c.RegionB && c.NumbersA.count(number) && c.NumbersB.count(number)) {
        // near can still be null here: the check above covers country borders only and does not
        // stop the test.
        EXPECT_TRUE(near && near->NumberA == number)
            << number << " crosses regions " << c.RegionA << "-" << c.RegionB << " at " << c.At.X << "," << c.At.Y;
      }
    }
  }
}

// Places on the Danube where the generated network once crossed it but no bridge or ferry
// carries a road: no crossing within 3 km.
TEST(KnownCrossings, NoCrossingWhereTheDanubeHasNoBridge) {
  struct Place {
    const char* name;
    double latitude, longitude;
  } places[] = {{"Ercsi-Szigetújfalu", 47.24, 18.905}, {"Rácalmás-Dömsöd", 47.03, 18.95},
                {"Mohács-Dávod", 45.99, 18.75},        {"Titcov-Peceneaga", 45.01, 28.05},
                {"Unirea-Oltina", 44.19, 27.63},       {"Pilismarót-Nagymaros", 47.80, 18.90},
                {"Szentendre-Göd", 47.675, 19.11},     {"Százhalombatta-Tököl", 47.326, 18.951}};
  const auto crossings = WrittenCrossings();
  for (const Place& p : places) {
    const MapPosition at = ProjectToMap(p.latitude, p.longitude);
    // Each crossing is measured, whatever its class or regions, and one at exactly 30 units
    // already fails.
    for (const PlacedCrossing& c : crossings)
      EXPECT_GT(Distance(c.At, at), 30) << p.name << ": crossing " << c.RegionA << "-" << c.RegionB;
  }
}

}  // namespace
