#pragma once
// The route's result as lists of text lines, read by the route list and statistics windows and
// by the route drawing.
//   Eredmeny  the visible route list: header, 52 dashes, per leg its place lines and total line
//   Kod       every route point in travel order: a mark (" ", or "-" at a leg's end) and the
//             decimal global point number (characters 2..6)
//   HKod      entry j: the Kod index of the point that Eredmeny line j + 2 names
//   Statiszt  header, 32 dashes, six road-class rows, total row
// After a failed leg the lists hold what earlier legs added, without header lines and without
// the start in Kod, so HKod's offset of 2 does not hold then: readers check indexes against the
// list sizes (and RouteValid) before they use them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct RouteLists {
  std::vector<std::string> Eredmeny, Kod, HKod, Statiszt;

  // The global point number of Kod entry i; none when i is out of range or the entry holds no
  // number.
  std::optional<uint32_t> KodPoint(size_t i) const;
  // The Kod index named by HKod entry j; none when out of range.
  std::optional<size_t> HKodIndex(size_t j) const;
};
