#pragma once
// The committed gazetteer extract (data/settlements.tsv, data/counties.tsv; written by
// extract.py): tab-separated UTF-8 with a header line. Texts stay UTF-8 here.
#include <filesystem>
#include <string>
#include <vector>

struct GazetteerPlace {
  std::string Country;  // "RO", "HU", "SK"
  std::string County;   // ISO 3166-2 code within the country ("CJ", "BU", "KI")
  std::string Commune;  // Romania: the commune (second-level unit) the place belongs to
  std::string Feature;  // GeoNames feature code: PPL, PPLA (county seat), PPLA2, PPLC, PPLX ...
  int Population = 0;
  double Latitude = 0, Longitude = 0;
  std::string Name, NameHu, NameDe;  // native name; Hungarian and German names where certain
};

struct GazetteerCounty {
  std::string Country, Code, Name;
  std::string AreaCode;   // dialling prefix without the trunk 0
  bool SeatOnly = false;  // the prefix is the county seat's only, not the whole county's
};

// Throw std::runtime_error naming the file and line for a missing file, a wrong header or a
// malformed line.
std::vector<GazetteerPlace> ReadGazetteerPlaces(const std::filesystem::path& file);
std::vector<GazetteerCounty> ReadGazetteerCounties(const std::filesystem::path& file);
