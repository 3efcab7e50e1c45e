/*
 * Keeps a fixed table of real crossings and uses it in two ways: to judge straight roads against
 * the river, and to add roads to the network. The judging functions take the points where a road
 * meets the Danube from DanubeMeetings and look for a table entry near them. AddKnownCrossingRoads
 * lays a road through an entry's position by way of a new node, and KnownCrossingAt later
 * recognises that node by its position alone. Positions are projected from the table's degrees
 * each time they are needed.
 */
#include "tools/sampledata/known_crossings.h"

#include <algorithm>
#include <limits>

#include "tools/sampledata/danube.h"
#include "tools/sampledata/data_charset_text.h"
#include "tools/sampledata/projection.h"
#include "tools/sampledata/sample_regions.h"

namespace {

// The entries marked as over the Danube have their coordinates repeated as points of the course in
// danube.cpp. Change both together: the bridge tests measure from where a road meets that course,
// so a bridge moved only here could fall out of reach of the roads that use it. PlaceA and PlaceB
// are in the same order as NumberA and NumberB.
constexpr KnownCrossing Table[] = {
    // The Danube in Bratislava.
    {"Lafranconi bridge", "", "", 48.1415, 17.0740, Motorway, "D2", "D2", true},
    {"SNP bridge", "", "", 48.1380, 17.1045, NationalRoad, "", "", true},
    {"Old bridge", "", "", 48.1365, 17.1170, CountyRoad, "", "", true},
    {"Apollo bridge", "", "", 48.1340, 17.1265, NationalRoad, "", "", true},
    {"Port bridge", "", "", 48.1300, 17.1420, Motorway, "D1", "D1", true},
    // Dunántúl - Slovakia. Medveďov and Vámosszabadi are too small for the set: the road over
    // the bridge leads on to Dunajská Streda and Győr.
    {"Medveďov bridge", "Győr", "Dunajská Streda", 47.790, 17.652, EuropeanRoad, "E575", "E575", true},
    {"Elisabeth bridge, Komárom", "Komárom", "Komárno", 47.753, 18.121, NationalRoad, "13", "I/64", true},
    {"Mária Valéria bridge", "Esztergom", "Štúrovo", 47.7965, 18.7325, NationalRoad, "", "", true},
    // The Danube in Budapest.
    {"Megyeri bridge", "", "", 47.6110, 19.0830, Motorway, "M0", "M0", true},
    {"Árpád bridge", "", "", 47.5348, 19.0525, NationalRoad, "", "", true},
    {"Margaret bridge", "", "", 47.5137, 19.0453, NationalRoad, "", "", true},
    {"Chain bridge", "", "", 47.4991, 19.0438, NationalRoad, "", "", true},
    {"Elisabeth bridge, Budapest", "", "", 47.4908, 19.0494, NationalRoad, "", "", true},
    {"Liberty bridge", "", "", 47.4860, 19.0553, NationalRoad, "", "", true},
    {"Petőfi bridge", "", "", 47.4770, 19.0630, NationalRoad, "", "", true},
    {"Rákóczi bridge", "", "", 47.4660, 19.0715, NationalRoad, "", "", true},
    // Dunántúl - Alföld.
    {"Pentele bridge", "Dunaújváros", "Dunavecse", 46.906, 18.959, NationalRoad, "", "", true},
    {"Dunaföldvár bridge", "Dunaföldvár", "Solt", 46.803, 18.940, NationalRoad, "52", "52", true},
    {"Szent László bridge", "Szekszárd", "Kalocsa", 46.385, 18.880, NationalRoad, "", "", true},
    {"Türr István bridge", "Bátaszék", "Baja", 46.190, 18.915, NationalRoad, "", "", true},
    // Muntenia - Dobrogea.
    {"Chiciu-Ostrov ferry", "Călăraşi", "Ostrov", 44.124, 27.352, NationalRoad, "DN3", "DN3", true},
    {"Cernavodă bridge", "Feteşti", "Cernavodă", 44.335, 28.010, Motorway, "A2", "A2", true},
    {"Giurgeni-Vadu Oii bridge", "Giurgeni", "Hârşova", 44.765, 27.900, EuropeanRoad, "E60", "E60", true},
    {"Brăila bridge", "Brăila", "Smârdan", 45.315, 28.003, NationalRoad, "", "", true},
    // Carpathian passes.
    {"Bran pass", "Bran", "Rucăr", 45.440, 25.290, EuropeanRoad, "E574", "E574", false},
    {"Oituz pass", "Breţcu", "Oituz", 46.070, 26.400, EuropeanRoad, "E574", "E574", false},
    {"Jiu gorge", "Petroşani", "Bumbeşti-Jiu", 45.300, 23.375, EuropeanRoad, "E79", "E79", false},
    {"Ghimeş pass", "Lunca de Jos", "Ghimeş-Făget", 46.575, 26.030, NationalRoad, "DN12A", "DN12A", false},
    {"Prislop pass", "Borşa", "Cârlibaba", 47.607, 24.853, NationalRoad, "DN18", "DN18", false},
    // Hungary - Slovakia. The places at either end are the nearest of the set on the road.
    {"Rajka - Čunovo", "Rajka", "Bratislava", 48.007, 17.200, Motorway, "M15", "D2", false},
    {"Parassapuszta - Šahy", "Rétság", "Šahy", 48.062, 18.962, EuropeanRoad, "E77", "E77", false},
    {"Somoskőújfalu - Šiatorská Bukovinka", "Somoskőújfalu", "Fiľakovo", 48.172, 19.830, NationalRoad, "21", "I/71",
     false},
    {"Bánréve - Kráľ", "Putnok", "Tornaľa", 48.310, 20.355, NationalRoad, "26", "", false},
    {"Tornyosnémeti - Milhosť", "Encs", "Košice", 48.535, 21.268, EuropeanRoad, "E71", "E71", false},
    {"Sátoraljaújhely - Slovenské Nové Mesto", "Sátoraljaújhely", "Trebišov", 48.404, 21.664, NationalRoad, "37",
     "I/79", false},
    // Hungary - Romania.
    {"Csengersima - Petea", "Csenger", "Satu Mare", 47.864, 22.760, NationalRoad, "49", "DN19A", false},
    {"Nyírábrány - Valea lui Mihai", "Nyírábrány", "Valea lui Mihai", 47.542, 22.046, NationalRoad, "48", "", false},
    {"Ártánd - Borş", "Berettyóújfalu", "Borş", 47.121, 21.785, EuropeanRoad, "E60", "E60", false},
    {"Gyula - Vărşand", "Gyula", "Chişineu-Criş", 46.643, 21.320, NationalRoad, "44", "", false},
    {"Battonya - Turnu", "Battonya", "Turnu", 46.268, 21.075, CountyRoad, "", "", false},
    {"Nagylak - Nădlac", "Makó", "Nădlac", 46.163, 20.722, EuropeanRoad, "E68", "E68", false},
};

// The gazetteer writes ş and ţ with either mark: compare the names as the data files hold them.
bool SameName(const std::string& dataName, std::string_view utf8) { return dataName == Utf8ToDataCharset(utf8); }

MapPosition PositionOf(const KnownCrossing& k) { return ProjectToMap(k.Latitude, k.Longitude); }

// The bridge or ferry nearest p within reach, or nullptr.
const KnownCrossing* BridgeNear(MapPosition p, double reach) {
  // Passes and land borders are skipped. The limit shrinks with each find, so with a reach of 10
  // and bridges at 8 and 3 the one at 3 is returned; this matters in the cities, where several
  // bridges can be within reach. A bridge at exactly `reach` still counts.
  const KnownCrossing* best = nullptr;
  double bestDistance = reach;
  for (const KnownCrossing& k : Table)
    if (k.OverDanube && Distance(p, PositionOf(k)) <= bestDistance)
      best = &k, bestDistance = Distance(p, PositionOf(k));
  return best;
}

}  // namespace

// The span and the pointers returned below refer to the constant table itself, so they stay valid
// for the whole run and nobody has to free them.
std::span<const KnownCrossing> KnownCrossings() { return Table; }

// Each meeting is checked, not just the first: a road that uses one bridge properly but cuts
// across a bend elsewhere gives true. A road that does not meet the river gives false.
bool CrossesDanubeOffBridges(MapPosition a, MapPosition b) {
  const auto meetings = DanubeMeetings(a, b);
  return std::any_of(meetings.begin(), meetings.end(), [](MapPosition p) { return !BridgeNear(p, BridgeReach); });
}

bool InternationalBorder(int regionA, int regionB) { return CountryOfRegion(regionA) != CountryOfRegion(regionB); }

// The tolerance is a millionth of a MapUnit, or 0.1 mm, enough for rounding errors only. A node
// must therefore keep the exact position it was given; one rounded to whole MapUnits would in
// general no longer be found.
const KnownCrossing* KnownCrossingAt(MapPosition p) {
  for (const KnownCrossing& k : Table)
    if (Distance(p, PositionOf(k)) < 1e-6) return &k;
  return nullptr;
}

// Looks only at the meeting nearest a, so for a road that meets the river more than once, swapping
// a and b can give a different bridge. The test for an empty list must come before front().
const KnownCrossing* BridgeOnTheWay(MapPosition a, MapPosition b) {
  const auto meetings = DanubeMeetings(a, b);
  return meetings.empty() ? nullptr : BridgeNear(meetings.front(), 30);
}

// Goes through the table once, finds the nodes of the two places and adds two edges that meet at
// the crossing. It only adds to the network, and an entry that cannot be placed is passed over
// silently.
void AddKnownCrossingRoads(RoadNetwork& network, const SettlementSet& settlements) {
  // From settlement to node, with -1 for a settlement that has none. It stays valid while the loop
  // below adds nodes, because those are plain ones.
  std::vector<int> nodeOf(settlements.Settlements.size(), -1);
  for (size_t n = 0; n < network.Nodes.size(); ++n)
    if (network.Nodes[n].Kind == NodeKind::Settlement && network.Nodes[n].Settlement >= 0)
      nodeOf[static_cast<size_t>(network.Nodes[n].Settlement)] = static_cast<int>(n);
  for (const KnownCrossing& k : Table) {
    // Leaves out the bridges inside cities and, for example, the A2 bridge at Cernavodă. The
    // motorway at Rajka is not over the Danube and does get its road here.
    if (k.PlaceA.empty() || (k.Class == Motorway && k.OverDanube)) continue;
    const MapPosition at = PositionOf(k);
    // Of places with the name, the one nearest the crossing (Ostrov is also a village of Tulcea).
    auto nearest = [&](std::string_view name) {
      int best = -1;
      double bestDistance = std::numeric_limits<double>::max();
      for (size_t i = 0; i < settlements.Settlements.size(); ++i) {
        const SampleSettlement& s = settlements.Settlements[i];
        // The first name is the native one, as in the table. A settlement without a node cannot be
        // the end of a road, so a namesake farther away may be chosen instead.
        if (!SameName(s.Names[0], name) || nodeOf[i] < 0) continue;
        const double d = Distance(s.Position, at);
        if (d < bestDistance) best = nodeOf[i], bestDistance = d;
      }
      return best;
    };
    const int a = nearest(k.PlaceA), b = nearest(k.PlaceB);
    // The negative results must be ruled out first, as a and b are used as indexes right after.
    // Two places in one region need no crossing.
    if (a < 0 || b < 0 || network.Nodes[static_cast<size_t>(a)].Region == network.Nodes[static_cast<size_t>(b)].Region)
      continue;
    // The road runs through the bridge, ferry, pass or border crossing, and is cut there (see
    // KnownCrossingAt).
    const int regionA = network.Nodes[static_cast<size_t>(a)].Region;
    // The new node counts to the region of PlaceA, so the first edge stays inside that region and
    // the second one leads into the other. AssembleDataSet refuses a road between two regions, so
    // the second edge has to be cut before the network gets there.
    const int middle = network.AddNode({at, regionA, NodeKind::Plain, -1});
    // Each half carries the number used on its own side: at Komárom the road is 13 as far as the
    // bridge and I/64 beyond it.
    network.AddEdge(a, middle, k.Class, std::string(k.NumberA));
    network.AddEdge(middle, b, k.Class, std::string(k.NumberB));
  }
}
