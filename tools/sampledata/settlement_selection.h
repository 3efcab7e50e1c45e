#pragma once
// From gazetteer places to the settlements of the data set: region by county, position,
// settlement class, names in the region's languages, area code, administrative centre, and the
// districts of the largest cities (which become alias points of their city).
//
// Settlement classes, from administrative rank and population:
//   4 city        the capital, a county seat of 50,000 or more, or any place of 100,000 or more
//   3 town        any other county seat, or 20,000 or more
//   2 small town  7,000 or more
//   1 commune     a commune or district seat (GeoNames PPLA2/PPLA3), and in Hungary and
//                 Slovakia any place of 3,000 or more
//   0 village     the rest
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/sampledata/gazetteer.h"
#include "tools/sampledata/geometry.h"

struct SampleCounty {
  int Region = 0;
  std::string Country, Code;  // ASCII
  std::string Name;           // DataCharset
};

struct SampleSettlement {
  int Region = 0;
  int County = 0;  // index into SettlementSet::Counties
  uint8_t Class = 0;
  int Population = 0;
  MapPosition Position;
  // DataCharset names by the position of the language in the region's list; Names[0] (native,
  // cut to 25 characters) is always set, and a name is set only when all before it are
  // (NameCount = the run); a name in another language longer than 25 characters is left out.
  std::array<std::string, 3> Names;
  std::string AreaCode;                // DataCharset (digits)
  int AdminCentre = -1;                // index into SettlementSet::Settlements, -1 none
  bool Capital = false;                // of a country
  std::vector<MapPosition> Districts;  // parts of a large city, each an alias point

  int NameCount() const { return Names[2].empty() ? (Names[1].empty() ? 1 : 2) : 3; }
};

struct SettlementSet {
  std::vector<SampleCounty> Counties;         // by region, then code
  std::vector<SampleSettlement> Settlements;  // by region, then county, then descending population
};

inline constexpr uint8_t Village = 0, Commune = 1, SmallTown = 2, Town = 3, City = 4;

SettlementSet SelectSettlements(const std::vector<GazetteerPlace>& places,
                                const std::vector<GazetteerCounty>& counties);
