/*
 * Turns the gazetteer places into the final settlement list with its counties. Each place becomes
 * a candidate with class, region and names; parts of big cities are folded into their city as
 * district points; the rest are accepted in order of importance, and those that repeat an accepted
 * place are dropped. The survivors are sorted by region and county, and only then are villages
 * linked to their centres, because the links are indexes into the final list. The steps share the
 * candidates vector by index and pointer, so it must not change size once filled.
 */
#include "tools/sampledata/settlement_selection.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "engine/ce_text.h"
#include "engine/region_table.h"
#include "tools/sampledata/data_charset_text.h"
#include "tools/sampledata/projection.h"
#include "tools/sampledata/sample_regions.h"

namespace {

constexpr size_t MaxNameLength = 25;
constexpr int DistrictCityPopulation = 400000;  // cities whose parts are listed as places of their own
constexpr double DistrictRadius = 150;          // 15 km
constexpr double SamePlaceRadius = 50;          // 5 km: a second place of the same name is a duplicate
constexpr double TooCloseRadius = 3;            // 300 m: two places this close are one

// The cut comes after the conversion, so it counts bytes of the data charset, not of UTF-8.
std::string DataName(const std::string& utf8) { return Utf8ToDataCharset(utf8).substr(0, MaxNameLength); }

// Tests run from the highest class down and the first match wins. With 60000 people a seat is a
// City and another place a Town; with 4000 a Hungarian place is at least a Commune, while a
// Romanian one needs a seat's feature code to be more than a Village.
uint8_t ClassOf(const GazetteerPlace& p, bool seat, bool capital) {
  if (capital || p.Population >= 100000 || (seat && p.Population >= 50000)) return City;
  if (seat || p.Population >= 20000) return Town;
  if (p.Population >= 7000) return SmallTown;
  if (p.Feature == "PPLA2" || p.Feature == "PPLA3" || (p.Country != "RO" && p.Population >= 3000)) return Commune;
  return Village;
}

struct Candidate {
  // Index into the gazetteer places, where the feature and commune codes are still looked up
  // later.
  size_t Place;
  SampleSettlement Settlement;
  std::string UpperName;  // code page 1250, for comparing names
};

// Importance order: class, then population, then the extract's own order.
bool MoreImportant(const Candidate& a, const Candidate& b) {
  if (a.Settlement.Class != b.Settlement.Class) return a.Settlement.Class > b.Settlement.Class;
  if (a.Settlement.Population != b.Settlement.Population) return a.Settlement.Population > b.Settlement.Population;
  // Place is unique, so no two candidates tie and the unstable std::sort still gives one definite
  // order.
  return a.Place < b.Place;
}

// Accepted places in 10 km cells, for the duplicate test.
class AcceptedCells {
 public:
  // Stores only the pointer: the candidates must stay where they are while the cells are in use.
  void Add(const Candidate* c) { cells_[Key(c->Settlement.Position)].push_back(c); }
  template <class F>
  bool Any(MapPosition p, double radius, F test) const {
    // The 3 by 3 cells around p cover every place up to 100 units away. A larger radius would miss
    // some; the radii used here are 3 and 50.
    const auto [cx, cy] = Key(p);
    for (int y = cy - 1; y <= cy + 1; ++y)
      for (int x = cx - 1; x <= cx + 1; ++x) {
        auto it = cells_.find({x, y});
        if (it == cells_.end()) continue;
        for (const Candidate* c : it->second)
          if (Distance(c->Settlement.Position, p) <= radius && test(*c)) return true;
      }
    return false;
  }

 private:
  // Truncation toward zero makes index 0 span -100 to 100, which only widens the search there.
  static std::pair<int, int> Key(MapPosition p) { return {static_cast<int>(p.X / 100), static_cast<int>(p.Y / 100)}; }
  std::map<std::pair<int, int>, std::vector<const Candidate*>> cells_;
};

}  // namespace

SettlementSet SelectSettlements(const std::vector<GazetteerPlace>& places,
                                const std::vector<GazetteerCounty>& counties) {
  SettlementSet set;
  // Parallel to set.Counties and needed later for SeatOnly and AreaCode. Both vectors are
  // reordered through the same sorted indices, so entry i keeps meaning the same county in each.
  std::vector<const GazetteerCounty*> sourceCounty;
  for (const auto& c : counties) {
    const int region = RegionOfCounty(c.Country, c.Code);
    if (region == 0) throw std::runtime_error("county without a region: " + c.Country + " " + c.Code);
    set.Counties.push_back({region, c.Country, c.Code, Utf8ToDataCharset(c.Name).substr(0, 40)});
    sourceCounty.push_back(&c);
  }
  std::vector<size_t> countyOrder(set.Counties.size());
  std::iota(countyOrder.begin(), countyOrder.end(), 0);
  std::sort(countyOrder.begin(), countyOrder.end(), [&](size_t a, size_t b) {
    const auto& x = set.Counties[a];
    const auto& y = set.Counties[b];
    return std::tie(x.Region, x.Country, x.Code) < std::tie(y.Region, y.Country, y.Code);
  });
  {
    std::vector<SampleCounty> sorted;
    std::vector<const GazetteerCounty*> sortedSource;
    for (size_t i : countyOrder) {
      sorted.push_back(set.Counties[i]);
      sortedSource.push_back(sourceCounty[i]);
    }
    set.Counties = std::move(sorted);
    sourceCounty = std::move(sortedSource);
  }
  // Built after the sort, because the indexes found here are stored as each settlement's County.
  std::map<std::pair<std::string, std::string>, int> countyIndex;
  for (size_t i = 0; i < set.Counties.size(); ++i)
    countyIndex[{set.Counties[i].Country, set.Counties[i].Code}] = static_cast<int>(i);

  std::vector<Candidate> candidates;
  for (size_t i = 0; i < places.size(); ++i) {
    const GazetteerPlace& p = places[i];
    auto county = countyIndex.find({p.Country, p.County});
    if (county == countyIndex.end()) throw std::runtime_error("place in an unknown county: " + p.Name);
    const bool capital = p.Feature == "PPLC";
    const bool seat = capital || p.Feature == "PPLA";
    SampleSettlement s;
    s.County = county->second;
    s.Region = set.Counties[s.County].Region;
    s.Class = ClassOf(p, seat, capital);
    s.Population = p.Population;
    s.Capital = capital;
    s.Position = ProjectToMap(p.Latitude, p.Longitude);
    s.Names[0] = DataName(p.Name);
    const std::string_view languages = RegionSetups[static_cast<size_t>(s.Region - 1)].Languages;
    // Starts at 1 because Names[0] already holds the place's main name.
    for (size_t k = 1; k < languages.size(); ++k) {
      // A missing or too long name ends the loop even if a later language has one, so the filled
      // names have no gap.
      const std::string& other = languages[k] == 'H' ? p.NameHu : languages[k] == 'G' ? p.NameDe : std::string();
      // The names of a settlement are those of the first NameCount languages; a name that does
      // not fit in 25 characters is left out rather than cut.
      if (other.empty() || Utf8ToDataCharset(other).size() > MaxNameLength) break;
      s.Names[k] = Utf8ToDataCharset(other);
    }
    const GazetteerCounty& source = *sourceCounty[static_cast<size_t>(s.County)];
    // In a county marked SeatOnly just the seat gets the area code; its other places go without.
    if (!source.SeatOnly || seat) s.AreaCode = Utf8ToDataCharset(source.AreaCode).substr(0, 3);
    // The compared name is the one already cut to 25 characters, so names that differ only beyond
    // that count as equal.
    candidates.push_back({i, std::move(s), UpperCaseCE(DosToWinText(DataName(p.Name)))});
  }

  // The parts of the largest cities become their alias points.
  std::vector<size_t> bigCities;
  for (size_t i = 0; i < candidates.size(); ++i)
    if (candidates[i].Settlement.Population >= DistrictCityPopulation) bigCities.push_back(i);
  std::vector<bool> isDistrict(candidates.size(), false);
  for (size_t i = 0; i < candidates.size(); ++i) {
    if (places[candidates[i].Place].Feature != "PPLX") continue;
    // The size of the vector stands for no city found.
    size_t best = candidates.size();
    double bestDistance = DistrictRadius;
    // A part named after its city ("Budapest XVII. kerület") belongs to it however far out it
    // lies; other parts to the nearest big city within the radius.
    const std::string& name = places[candidates[i].Place].Name;
    for (size_t c : bigCities) {
      const std::string& city = places[candidates[c].Place].Name;
      // The space after the city's name keeps a longer word that merely begins with it from
      // matching.
      const bool namedAfter =
          name.size() > city.size() && name.compare(0, city.size(), city) == 0 && name[city.size()] == ' ';
      const double d = Distance(candidates[c].Settlement.Position, candidates[i].Settlement.Position);
      if (namedAfter) {
        best = c;
        break;
      }
      if (d <= bestDistance) best = c, bestDistance = d;
    }
    // A part that belongs to no big city goes on as an ordinary candidate.
    if (best == candidates.size()) continue;
    // Only the position is passed to the city; the part itself is left out of the order below and
    // gets no entry of its own.
    candidates[best].Settlement.Districts.push_back(candidates[i].Settlement.Position);
    isDistrict[i] = true;
  }

  std::vector<size_t> order;
  for (size_t i = 0; i < candidates.size(); ++i)
    if (!isDistrict[i]) order.push_back(i);
  std::sort(order.begin(), order.end(),
            [&](size_t a, size_t b) { return MoreImportant(candidates[a], candidates[b]); });
  AcceptedCells accepted;
  std::vector<size_t> kept;
  for (size_t i : order) {
    const Candidate& c = candidates[i];
    const MapPosition p = c.Settlement.Position;
    // More important places were accepted first, so the weaker one is dropped. A place 2 units
    // from an accepted one goes whatever its name; at 40 units it goes if the names match, and at
    // 60 units neither test applies.
    const bool duplicate =
        accepted.Any(p, TooCloseRadius, [](const Candidate&) { return true; }) ||
        accepted.Any(p, SamePlaceRadius, [&](const Candidate& a) {
          // A place without population beside a town is the seat entry of that town again.
          return a.UpperName == c.UpperName || (c.Settlement.Population == 0 && a.Settlement.Class >= Town);
        });
    if (duplicate) continue;
    accepted.Add(&c);
    kept.push_back(i);
  }

  // Keeps the settlements of a region together, and within it those of a county, the most
  // important first.
  std::sort(kept.begin(), kept.end(), [&](size_t a, size_t b) {
    const auto& x = candidates[a].Settlement;
    const auto& y = candidates[b].Settlement;
    if (x.Region != y.Region) return x.Region < y.Region;
    if (x.County != y.County) return x.County < y.County;
    return MoreImportant(candidates[a], candidates[b]);
  });
  // From candidate index to position in the final list, -1 for candidates that were dropped.
  std::vector<int> finalIndex(candidates.size(), -1);
  for (size_t k = 0; k < kept.size(); ++k) finalIndex[kept[k]] = static_cast<int>(k);

  // A Romanian village belongs to the commune or town whose seat bears the commune's code.
  std::map<std::pair<int, std::string>, size_t> centres;
  for (size_t i : kept) {
    const GazetteerPlace& p = places[candidates[i].Place];
    if (p.Commune.empty() || (p.Feature != "PPLA2" && p.Feature != "PPLA" && p.Feature != "PPLC")) continue;
    auto [it, fresh] = centres.try_emplace({candidates[i].Settlement.County, p.Commune}, i);
    // If several seats in a county share a commune code, the most important one becomes the
    // centre.
    if (!fresh && MoreImportant(candidates[i], candidates[it->second])) it->second = i;
  }
  for (size_t i : kept) {
    Candidate& c = candidates[i];
    const GazetteerPlace& p = places[c.Place];
    if (c.Settlement.Class != Village || p.Commune.empty()) continue;
    auto it = centres.find({c.Settlement.County, p.Commune});
    // AdminCentre counts in the final list, hence the translation. A village without a matching
    // centre keeps the default.
    if (it != centres.end() && it->second != i) c.Settlement.AdminCentre = finalIndex[it->second];
  }

  // Follows the order of kept, which makes finalIndex valid for set.Settlements. The moves empty
  // the candidates, so this has to be the last step that uses them.
  for (size_t i : kept) set.Settlements.push_back(std::move(candidates[i].Settlement));
  return set;
}
