/*
 * Loads two tab-separated tables into lists of structs. A shared reader insists on the exact
 * header line, takes the column count from it and hands out one split line at a time, while the
 * two loading functions convert fields by fixed position. Bad values are reported through the
 * reader, which adds file and line, and the first one ends the load without a partial list.
 */
#include "tools/sampledata/gazetteer.h"

#include <charconv>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace {

// Keeps empty fields, also at the end: n tabs always give n + 1 fields, so a missing optional name
// does not shift the columns.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

class TsvReader {
 public:
  TsvReader(const std::filesystem::path& file, std::string_view header) : file_(file), stream_(file) {
    if (!stream_) throw std::runtime_error(file_.string() + ": cannot be opened");
    std::string line;
    if (!std::getline(stream_, line) || line != header) Fail("unexpected header");
    columns_ = SplitTabs(line).size();
  }
  // The next line's fields; false at the end of the file.
  bool Next(std::vector<std::string>& fields) {
    std::string line;
    while (std::getline(stream_, line)) {
      // Counted before the blank-line test, so skipped lines do not throw off the numbers in
      // messages.
      ++lineNumber_;
      if (line.empty()) continue;
      fields = SplitTabs(line);
      // This check lets the callers index fields up to the header's last column without testing
      // the size.
      if (fields.size() != columns_) Fail("wrong number of fields");
      return true;
    }
    return false;
  }
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error(file_.string() + ":" + std::to_string(lineNumber_ + 1) + ": " + what);
  }
  int Int(const std::string& text) const {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing the end rejects trailing text such as "12a"; an empty field fails through the
    // error code.
    if (ec != std::errc() || end != text.data() + text.size()) Fail("not a whole number: " + text);
    return value;
  }
  // from_chars, not stod: the decimal point must not depend on the locale.
  double Real(const std::string& text) const {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) Fail("not a number: " + text);
    return value;
  }

 private:
  std::filesystem::path file_;
  std::ifstream stream_;
  size_t columns_ = 0;
  size_t lineNumber_ = 0;
};

}  // namespace

std::vector<GazetteerPlace> ReadGazetteerPlaces(const std::filesystem::path& file) {
  TsvReader reader(file, "country\tcounty\tcommune\tfeature\tpopulation\tlatitude\tlongitude\tname\tname_hu\tname_de");
  std::vector<GazetteerPlace> places;
  std::vector<std::string> f;
  while (reader.Next(f)) {
    GazetteerPlace p{f[0], f[1], f[2], f[3], reader.Int(f[4]), reader.Real(f[5]), reader.Real(f[6]), f[7], f[8], f[9]};
    if (p.Name.empty()) reader.Fail("empty name");
    if (p.Latitude < 40 || p.Latitude > 52 || p.Longitude < 14 || p.Longitude > 32) reader.Fail("outside the area");
    places.push_back(std::move(p));
  }
  return places;
}

std::vector<GazetteerCounty> ReadGazetteerCounties(const std::filesystem::path& file) {
  TsvReader reader(file, "country\tcode\tname\tarea_code\tseat_only");
  std::vector<GazetteerCounty> counties;
  std::vector<std::string> f;
  while (reader.Next(f)) {
    if (f[4] != "0" && f[4] != "1") reader.Fail("seat_only must be 0 or 1");
    counties.push_back({f[0], f[1], f[2], f[3], f[4] == "1"});
  }
  return counties;
}
