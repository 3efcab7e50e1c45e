#include "tools/sampledata/known_crossings.h"

#include <algorithm>
#include <limits>

#include "tools/sampledata/data_charset_text.h"
#include "tools/sampledata/projection.h"

namespace {

constexpr KnownCrossing Table[] = {
    // Dunántúl - Slovakia
    // Medveďov is too small for the set: the road over its bridge leads on to Dunajská Streda.
    {"Medveďov bridge", "Győr", "Dunajská Streda", 47.790, 17.652, NationalRoad},
    {"Elisabeth bridge", "Komárom", "Komárno", 47.756, 18.127, NationalRoad},
    {"Mária Valéria bridge", "Esztergom", "Štúrovo", 47.796, 18.738, NationalRoad},
    // Dunántúl - Alföld
    {"Pentele bridge", "Dunaújváros", "Dunavecse", 46.930, 18.945, NationalRoad},
    {"Dunaföldvár bridge", "Dunaföldvár", "Solt", 46.803, 18.940, NationalRoad},
    {"Szent László bridge", "Szekszárd", "Kalocsa", 46.385, 18.880, NationalRoad},
    // Muntenia - Dobrogea
    {"Chiciu-Ostrov ferry", "Călăraşi", "Ostrov", 44.120, 27.370, CountyRoad},
    {"Cernavodă bridge", "Feteşti", "Cernavodă", 44.335, 28.010, NationalRoad},
    {"Giurgeni-Vadu Oii bridge", "Giurgeni", "Hârşova", 44.765, 27.900, NationalRoad},
    {"Brăila bridge", "Brăila", "Smârdan", 45.230, 28.000, NationalRoad},
    // Carpathian passes
    {"Bran pass", "Bran", "Rucăr", 45.440, 25.290, NationalRoad},
    {"Oituz pass", "Breţcu", "Oituz", 46.070, 26.400, NationalRoad},
};

// The gazetteer writes ş and ţ with either mark: compare the names as the data files hold them.
bool SameName(const std::string& dataName, std::string_view utf8) { return dataName == Utf8ToDataCharset(utf8); }

}  // namespace

std::span<const KnownCrossing> KnownCrossings() { return Table; }

bool OnDanubeBorder(int regionA, int regionB, MapPosition p) {
  const int low = std::min(regionA, regionB), high = std::max(regionA, regionB);
  if (low == 2 && high == 3) return p.Y > ProjectToMap(47.29, 18.9).Y;  // south of Ercsi
  if (low == 2 && high == 6) return p.X > ProjectToMap(48.0, 17.25).X;  // east of Čunovo
  if (low == 4 && high == 5) return p.Y > ProjectToMap(45.38, 28.0).Y;  // south of the Siret
  return false;
}

const KnownCrossing* KnownCrossingAt(MapPosition p) {
  for (const KnownCrossing& k : Table)
    if (Distance(p, ProjectToMap(k.Latitude, k.Longitude)) < 1e-6) return &k;
  return nullptr;
}

const KnownCrossing* KnownCrossingNear(MapPosition p) {
  for (const KnownCrossing& k : Table)
    if (Distance(p, ProjectToMap(k.Latitude, k.Longitude)) <= KnownCrossingRadius) return &k;
  return nullptr;
}

void AddKnownCrossingRoads(RoadNetwork& network, const SettlementSet& settlements) {
  std::vector<int> nodeOf(settlements.Settlements.size(), -1);
  for (size_t n = 0; n < network.Nodes.size(); ++n)
    if (network.Nodes[n].Kind == NodeKind::Settlement && network.Nodes[n].Settlement >= 0)
      nodeOf[static_cast<size_t>(network.Nodes[n].Settlement)] = static_cast<int>(n);
  for (const KnownCrossing& k : Table) {
    const MapPosition at = ProjectToMap(k.Latitude, k.Longitude);
    // Of places with the name, the one nearest the crossing (Ostrov is also a village of Tulcea).
    auto nearest = [&](std::string_view name) {
      int best = -1;
      double bestDistance = std::numeric_limits<double>::max();
      for (size_t i = 0; i < settlements.Settlements.size(); ++i) {
        const SampleSettlement& s = settlements.Settlements[i];
        if (!SameName(s.Names[0], name) || nodeOf[i] < 0) continue;
        const double d = Distance(s.Position, at);
        if (d < bestDistance) best = nodeOf[i], bestDistance = d;
      }
      return best;
    };
    const int a = nearest(k.PlaceA), b = nearest(k.PlaceB);
    if (a < 0 || b < 0 || network.Nodes[static_cast<size_t>(a)].Region == network.Nodes[static_cast<size_t>(b)].Region)
      continue;
    // The road runs through the bridge, ferry or pass, and is cut there (see KnownCrossingAt).
    const int regionA = network.Nodes[static_cast<size_t>(a)].Region;
    const int middle = network.AddNode({at, regionA, NodeKind::Plain, -1});
    network.AddEdge(a, middle, k.Class);
    network.AddEdge(middle, b, k.Class);
  }
}
