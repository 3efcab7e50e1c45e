#pragma once
// The texts of the route list: one entry per settlement of the route, in fixed columns
// (1-based, DataCharset):
//    1..25  the settlement's name in the display language, blank-padded
//   26..30  the road number of the last road before it, blank-padded (blank for none)
//   31..35  minutes since the previous entry, width 5, one decimal
//   36..40  kilometres since the previous entry, width 5, one decimal
//   41..65  its second name, 66..90 its third
// Columns 26..40 of the start entry are blank. A number wider than 5 characters is cut to 5.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr size_t RouteEntryNameWidth = 25, RouteEntryFieldWidth = 5, RouteEntryLength = 90;

// The text cut or blank-padded to width.
std::string FitWidth(std::string_view text, size_t width);
// value with one decimal, right-aligned in 5 columns and cut to the first 5 (7.5 -> "  7.5").
std::string RouteNumberField(double value);

// otherNames: the settlement's names besides the first, in the order of its variants; at most
// two are kept.
std::string StartEntryText(std::string_view name, const std::vector<std::string>& otherNames);
std::string RouteEntryText(std::string_view name, std::string_view roadNumber, double minutes, double km,
                           const std::vector<std::string>& otherNames);

// The header line and the 26-character total label in language 1..4 (others read as Hungarian).
std::string_view RouteListHeader(uint8_t language);
std::string_view RouteTotalLabel(uint8_t language);
// The label, the whole minutes as h:mm (hours without leading blanks), a blank and the km with
// width 6 and one decimal: 125 min and 123.4 km give label + "2:05  123.4".
std::string RouteTotalText(uint8_t language, double minutes, double km);
