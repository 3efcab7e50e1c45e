/*
 * Turns the text entries of the route lists back into numbers, giving none for a bad index or
 * malformed text.
 */
#include "engine/route_lists.h"

static std::optional<uint32_t> Number(const std::string& text) {
  uint32_t value = 0;
  bool any = false;
  for (char c : text) {
    if (c == ' ' && !any) continue;
    // Testing before the multiplication keeps the result within 32 bits: at most 100000000 * 10 +
    // 9. A space after the first digit also ends here.
    if (c < '0' || c > '9' || value > 100000000) return std::nullopt;
    value = value * 10 + static_cast<uint32_t>(c - '0');
    any = true;
  }
  return any ? std::optional<uint32_t>(value) : std::nullopt;
}

std::optional<uint32_t> RouteLists::KodPoint(size_t i) const {
  if (i >= Kod.size() || Kod[i].size() < 2) return std::nullopt;
  return Number(Kod[i].substr(1, 5));
}

std::optional<size_t> RouteLists::HKodIndex(size_t j) const {
  if (j >= HKod.size()) return std::nullopt;
  return Number(HKod[j]);
}
