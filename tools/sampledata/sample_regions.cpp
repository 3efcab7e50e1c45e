/*
 * Assigns counties to the six regions through a fixed table, and tells the country from a region
 * number or from the form of a road number. CountryOfRegion repeats the table's split of regions
 * among countries in its own switch, so moving a region to another country means changing both.
 */
#include "tools/sampledata/sample_regions.h"

#include <algorithm>
#include <array>

namespace {

struct CountyRegion {
  std::string_view Country, Code;
  int Region;
};

// Codes repeat between countries, so a lookup needs both fields: BC is region 5 under RO but 6
// under SK, and CS is 1 under RO but 3 under HU.
constexpr std::array<CountyRegion, 70> Table = {{
    {"RO", "AB", 1}, {"RO", "AR", 1}, {"RO", "BH", 1}, {"RO", "BN", 1}, {"RO", "BV", 1}, {"RO", "CJ", 1},
    {"RO", "CS", 1}, {"RO", "CV", 1}, {"RO", "HD", 1}, {"RO", "HR", 1}, {"RO", "MM", 1}, {"RO", "MS", 1},
    {"RO", "SB", 1}, {"RO", "SJ", 1}, {"RO", "SM", 1}, {"RO", "TM", 1}, {"HU", "BA", 2}, {"HU", "FE", 2},
    {"HU", "GS", 2}, {"HU", "KE", 2}, {"HU", "SO", 2}, {"HU", "TO", 2}, {"HU", "VA", 2}, {"HU", "VE", 2},
    {"HU", "ZA", 2}, {"HU", "BK", 3}, {"HU", "BE", 3}, {"HU", "BZ", 3}, {"HU", "CS", 3}, {"HU", "HB", 3},
    {"HU", "HE", 3}, {"HU", "JN", 3}, {"HU", "NO", 3}, {"HU", "PE", 3}, {"HU", "SZ", 3}, {"HU", "BU", 3},
    {"RO", "AG", 4}, {"RO", "B", 4},  {"RO", "BR", 4}, {"RO", "BZ", 4}, {"RO", "CL", 4}, {"RO", "DB", 4},
    {"RO", "GR", 4}, {"RO", "IF", 4}, {"RO", "IL", 4}, {"RO", "PH", 4}, {"RO", "TR", 4}, {"RO", "DJ", 4},
    {"RO", "GJ", 4}, {"RO", "MH", 4}, {"RO", "OT", 4}, {"RO", "VL", 4}, {"RO", "BC", 5}, {"RO", "BT", 5},
    {"RO", "GL", 5}, {"RO", "IS", 5}, {"RO", "NT", 5}, {"RO", "SV", 5}, {"RO", "VN", 5}, {"RO", "VS", 5},
    {"RO", "CT", 5}, {"RO", "TL", 5}, {"SK", "BC", 6}, {"SK", "BL", 6}, {"SK", "KI", 6}, {"SK", "NI", 6},
    {"SK", "PV", 6}, {"SK", "TA", 6}, {"SK", "TC", 6}, {"SK", "ZI", 6},
}};

}  // namespace

int RegionOfCounty(std::string_view country, std::string_view code) {
  auto it = std::find_if(Table.begin(), Table.end(),
                         [&](const CountyRegion& c) { return c.Country == country && c.Code == code; });
  return it == Table.end() ? 0 : it->Region;
}

// Numbers outside 1..6 also come out as "RO".
std::string_view CountryOfRegion(int region) {
  switch (region) {
    case 2:
    case 3: return "HU";
    case 6: return "SK";
    default: return "RO";
  }
}

std::string_view CountryOfRoadNumber(std::string_view number) {
  if (number.empty() || number[0] == 'E') return {};
  // DN has to be tested before the single D below, or "DN1" would count as Slovak. Whatever
  // matches no test, such as "1" or "M1", is Hungarian.
  if (number.starts_with("DN") || number[0] == 'A') return "RO";
  if (number.starts_with("I/") || number[0] == 'D') return "SK";
  return "HU";
}
