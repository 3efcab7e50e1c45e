/*
 * Builds the texts of the route list as fixed-width columns. An entry is one string: name, road
 * number, minutes, kilometres, then up to two other names, with FitWidth keeping each at its
 * offset. The drawing code cuts the string at the same offsets, so a width changed here must
 * change there too.
 */
#include "dos/route_list_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "dos/ui_texts.h"

namespace {

// The literal is split after \xB6 because a hex escape takes in every hex digit that follows, and
// the "a" would become part of it.
constexpr ByUiLanguage<std::string_view> Headers{"", "Localitatea            Drum  Timp Dist.",
                                                 "Helys\x82g                Utn\x82v Id\x93  T\xA0v.",
                                                 "Ortschaft              Weg   Zeit Entf.",
                                                 "Miesto                 Cesta \xB6"
                                                 "as  Km  "};
constexpr ByUiLanguage<std::string_view> TotalLabels{"", "Total                     ", "Mind\x94sszesen              ",
                                                     "Insgesamt                 ", "Celkom                    "};

std::string Formatted(const char* format, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

std::string OtherNames(const std::vector<std::string>& names) {
  std::string out;
  for (size_t i = 0; i < names.size() && i < 2; ++i) out += FitWidth(names[i], RouteEntryNameWidth);
  return out;
}

}  // namespace

// Returns exactly width bytes: "Weg" at width 5 gets two blanks, a longer text loses its end.
std::string FitWidth(std::string_view text, size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

std::string RouteNumberField(double value) {
  // Infinity and NaN are shown as 0.0.
  if (!std::isfinite(value)) value = 0;
  return FitWidth(Formatted("%5.1f", value), RouteEntryFieldWidth);
}

std::string StartEntryText(std::string_view name, const std::vector<std::string>& otherNames) {
  return FitWidth(name, RouteEntryNameWidth) + std::string(3 * RouteEntryFieldWidth, ' ') + OtherNames(otherNames);
}

std::string RouteEntryText(std::string_view name, std::string_view roadNumber, double minutes, double km,
                           const std::vector<std::string>& otherNames) {
  return FitWidth(name, RouteEntryNameWidth) + FitWidth(roadNumber, RouteEntryFieldWidth) + RouteNumberField(minutes) +
         RouteNumberField(km) + OtherNames(otherNames);
}

std::string_view RouteListHeader(uint8_t language) { return Headers[UiLanguageIndex(language)]; }
std::string_view RouteTotalLabel(uint8_t language) { return TotalLabels[UiLanguageIndex(language)]; }

std::string RouteTotalText(uint8_t language, double minutes, double km) {
  // The fraction is dropped: 125.9 minutes give 125, shown as 2:05. Negative or non-finite values
  // give 0, and the cap keeps the conversion within int64_t.
  const auto total = std::isfinite(minutes) && minutes > 0 ? static_cast<int64_t>(std::min(minutes, 1e12)) : 0;
  char clock[32];
  std::snprintf(clock, sizeof clock, "%lld:%02lld", static_cast<long long>(total / 60),
                static_cast<long long>(total % 60));
  return std::string(RouteTotalLabel(language)) + clock + " " + Formatted("%6.1f", std::isfinite(km) ? km : 0.0);
}
