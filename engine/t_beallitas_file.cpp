// The settings file: TBeallitas::SaveToFile and TBeallitas::LoadFromFile.
//
// One table of the 71 lines, ForEachLine, serves the writer and the reader, so their order and
// keys cannot drift apart. A line is read as the old 255-character String: the rest of a longer
// line is skipped. Line ends are CR LF as written; a bare LF or CR is accepted too. FileName is
// code page 1250, as ZOMA.CFG and the windows hold it; the file on the disk carries the same
// name as the file system writes it (UTF-8), so that it shows in the file dialogs as typed.
#include <fstream>
#include <optional>
#include <vector>

#include "engine/common.h"
#include "engine/datafiles/atomic_file.h"
#include "engine/datafiles/cp1250_unicode.h"
#include "engine/datafiles/find_file.h"
#include "engine/datafiles/old_format.h"
#include "engine/t_beallitas.h"
#include "engine/text_lines.h"

namespace {

constexpr int LineCount = 71;
constexpr size_t MaxLineLength = 255;

// What a real must satisfy to be loaded: the route search divides by speeds, and negative
// consumptions, costs or prices would let it prefer longer roads.
enum class RealRule { Positive, NonNegative };

// The values an integer line may hold: what the settings dialog can give. Anything else would
// reach the drawing unchecked (a pen 1000 pixels wide takes half a minute per map).
struct IntegerRange {
  int Low, High;
};
constexpr IntegerRange PenWidths{1, TBeallitas::MaxPenWidth};
constexpr IntegerRange LabelSizes{1, TBeallitas::MaxLabelFontSize};

// Calls visit(key, field) for every line in file order; reals also get their RealRule and
// integers their IntegerRange. Colours are the uint32_t fields, 0..MaxColor.
template <class Settings, class Visit>
void ForEachLine(Settings& s, Visit&& visit) {
  visit("Alapszin : ", s.BackgroundColor);
  visit("VA ut szin: ", s.RoadPen[5].Color);
  visit("AP ut szin: ", s.RoadPen[4].Color);
  visit("EU ut szin: ", s.RoadPen[3].Color);
  visit("Or ut szin: ", s.RoadPen[2].Color);
  visit("Me ut szin: ", s.RoadPen[1].Color);
  visit("Fo ut szin: ", s.RoadPen[0].Color);
  visit("Utvonal szin: ", s.RoutePen.Color);
  visit("VA ut vastagsag: ", s.RoadPen[5].Width, PenWidths);
  visit("AP ut vastagsag: ", s.RoadPen[4].Width, PenWidths);
  visit("EU ut vastagsag: ", s.RoadPen[3].Width, PenWidths);
  visit("Or ut vastagsag: ", s.RoadPen[2].Width, PenWidths);
  visit("Me ut vastagsag: ", s.RoadPen[1].Width, PenWidths);
  visit("Fo ut vastagsag: ", s.RoadPen[0].Width, PenWidths);
  visit("Utvonal vastagsag: ", s.RoutePen.Width, PenWidths);
  visit("VA ut lathato: ", s.RoadVisible[10]);
  visit("AP ut lathato: ", s.RoadVisible[4]);
  visit("EU ut lathato: ", s.RoadVisible[3]);
  visit("RO ut lathato: ", s.RoadVisible[2]);
  visit("Me ut lathato: ", s.RoadVisible[1]);
  visit("Fo ut lathato: ", s.RoadVisible[0]);
  visit("NV betu szin: ", s.LabelFont[0].Color);
  visit("V  betu szin: ", s.LabelFont[1].Color);
  visit("KV betu szin: ", s.LabelFont[2].Color);
  visit("K  betu szin: ", s.LabelFont[3].Color);
  visit("F  betu szin: ", s.LabelFont[4].Color);
  visit("NV betu nev : ", s.LabelFont[0].Name);
  visit("V  betu nev : ", s.LabelFont[1].Name);
  visit("KV betu nev : ", s.LabelFont[2].Name);
  visit("K  betu nev : ", s.LabelFont[3].Name);
  visit("F  betu nev : ", s.LabelFont[4].Name);
  visit("NV betu meret: ", s.LabelFont[0].Size, LabelSizes);
  visit("V  betu meret: ", s.LabelFont[1].Size, LabelSizes);
  visit("KV betu meret: ", s.LabelFont[2].Size, LabelSizes);
  visit("K  betu meret: ", s.LabelFont[3].Size, LabelSizes);
  visit("F  betu meret: ", s.LabelFont[4].Size, LabelSizes);
  visit("NV betu stilus: ", s.LabelFont[0].Style);
  visit("V  betu stilus: ", s.LabelFont[1].Style);
  visit("KV betu stilus: ", s.LabelFont[2].Style);
  visit("K  betu stilus: ", s.LabelFont[3].Style);
  visit("F  betu stilus: ", s.LabelFont[4].Style);
  visit("NV lathato: ", s.SettlementVisible[4]);
  visit("V  lathato: ", s.SettlementVisible[3]);
  visit("KV lathato: ", s.SettlementVisible[2]);
  visit("K  lathato: ", s.SettlementVisible[1]);
  visit("F  lathato: ", s.SettlementVisible[0]);
  visit("FoldUtSebesseg   : ", s.Speed[0], RealRule::Positive);
  visit("MegyeiUtSebesseg : ", s.Speed[1], RealRule::Positive);
  visit("OrszagUtSebesseg : ", s.Speed[2], RealRule::Positive);
  visit("EuropaiUtSebesseg: ", s.Speed[3], RealRule::Positive);
  visit("ApUtSebesseg: ", s.Speed[4], RealRule::Positive);
  visit("VAUtSebesseg: ", s.Speed[5], RealRule::Positive);
  visit("FoldUtFogyaszt   : ", s.Consumption[0], RealRule::NonNegative);
  visit("MegyeiUtFogyaszt : ", s.Consumption[1], RealRule::NonNegative);
  visit("OrszagUtFogyaszt : ", s.Consumption[2], RealRule::NonNegative);
  visit("EuropaiUtFogyaszt: ", s.Consumption[3], RealRule::NonNegative);
  visit("APUtFogyaszt: ", s.Consumption[4], RealRule::NonNegative);
  visit("VAUtFogyaszt: ", s.Consumption[5], RealRule::NonNegative);
  visit("FoldUtPlussz     : ", s.ExtraCost[0], RealRule::NonNegative);
  visit("MegyeiUtPlussz   : ", s.ExtraCost[1], RealRule::NonNegative);
  visit("OrszagUtPlussz   : ", s.ExtraCost[2], RealRule::NonNegative);
  visit("EuropaiUtPlussz  : ", s.ExtraCost[3], RealRule::NonNegative);
  visit("APUtPlussz  : ", s.ExtraCost[4], RealRule::NonNegative);
  visit("VAUtPlussz  : ", s.ExtraCost[5], RealRule::NonNegative);
  visit("Uzemanyag ar/liter: ", s.FuelPrice, RealRule::NonNegative);
  visit("Kezdo zaszlo szin : ", s.StartFlagColor);
  visit("Vegcel zaszlo szin: ", s.EndFlagColor);
  visit("Attetszo feliratok: ", s.TransparentLabels);
  visit("Hivatalos nyelve: ", s.OfficialLanguageNames);
  visit("LathatoUtvonalNevek: ", s.RouteSettlementNames);
  visit("LathatoElemekAutomatikusa: ", s.AutoVisibility);
}

// The file must lie directly in ProgramDir: a name with a directory part would reach elsewhere.
bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

class LineWriter {
 public:
  explicit LineWriter(char decimalSeparator) : decimalSeparator_(decimalSeparator) {}

  void operator()(const char* key, const uint32_t& color) { Line(key, std::to_string(static_cast<int32_t>(color))); }
  void operator()(const char* key, const int& value, IntegerRange) { Line(key, std::to_string(value)); }
  void operator()(const char* key, const bool& value) { Line(key, TBeallitas::BoolToText(value)); }
  void operator()(const char* key, const std::string& faceName) { Line(key, faceName); }
  void operator()(const char* key, const FontStyleSet& style) { Line(key, TBeallitas::FontStyleToText(style)); }
  void operator()(const char* key, const Real48& value, RealRule) {
    Line(key, FloatToStrGeneral(value.ToDouble(), decimalSeparator_));
  }

  const std::string& Text() const { return text_; }

 private:
  void Line(const char* key, const std::string& value) { text_.append(key).append(value).append("\r\n"); }

  char decimalSeparator_;
  std::string text_;
};

// The old StrToInt: leading blanks, an optional sign, then decimal digits or "$" and up to eight
// hexadecimal digits (a 32-bit pattern), nothing after; the result must fit 32 bits.
std::optional<int32_t> ParseInteger(std::string_view text) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return std::nullopt;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  const bool hex = i < text.size() && text[i] == '$';
  if (hex) ++i;
  if (i == text.size()) return std::nullopt;
  int64_t magnitude = 0;
  for (size_t digits = 0; i < text.size(); ++i, ++digits) {
    const char c = text[i];
    int digit = 0;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (hex && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else if (hex && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else {
      return std::nullopt;
    }
    magnitude = magnitude * (hex ? 16 : 10) + digit;
    if (hex ? digits >= 8 : magnitude > int64_t{1} << 31) return std::nullopt;
  }
  if (hex) magnitude = static_cast<int32_t>(static_cast<uint32_t>(magnitude));
  const int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

// Converts the lines in order into the fields; any value that does not convert sets Failed, and
// the caller then discards every field.
class LineReader {
 public:
  LineReader(const std::vector<std::string>& lines, char decimalSeparator)
      : lines_(lines), decimalSeparator_(decimalSeparator) {}

  void operator()(const char*, uint32_t& color) {
    if (auto v = Integer(0, static_cast<int32_t>(TBeallitas::MaxColor))) color = static_cast<uint32_t>(*v);
  }
  void operator()(const char*, int& value, IntegerRange range) {
    if (auto v = Integer(range.Low, range.High)) value = *v;
  }
  void operator()(const char*, bool& value) { value = TBeallitas::TextToBool(Value()); }
  void operator()(const char*, std::string& faceName) { faceName = std::string(Value()); }
  void operator()(const char*, FontStyleSet& style) { style = TBeallitas::TextToFontStyle(Value()); }
  void operator()(const char*, Real48& real, RealRule rule) {
    const std::optional<double> number = ReadReal(Value());
    if (!number || !Real48::Fits(*number)) {
      Failed = true;
      return;
    }
    const Real48 value = Real48::FromDouble(*number);
    const double stored = value.ToDouble();  // a tiny speed flushes to 0 here and is refused
    if (rule == RealRule::Positive ? !(stored > 0) : stored < 0) {
      Failed = true;
      return;
    }
    real = value;
  }

  bool Failed = false;

 private:
  // The value starts two characters after the line's first ":" (colon and blank skipped, so a
  // value without the blank loses its first character); without ":", at the second character.
  // The key itself is not compared.
  std::string_view Value() {
    const std::string& line = lines_[next_++];
    const size_t colon = line.find(':');
    const size_t start = colon == std::string::npos ? 1 : colon + 2;
    return start < line.size() ? std::string_view(line).substr(start) : std::string_view();
  }

  // The file is the program's own: written under one locale and read under another, it still
  // holds the user's values. A real is read with the locale's separator, else with the other
  // of full stop and comma (the writer puts no thousands separator in, so one of them is the
  // decimal point).
  std::optional<double> ReadReal(std::string_view text) const {
    if (auto number = StrToFloatLocale(text, decimalSeparator_)) return number;
    for (const char other : {'.', ','})
      if (other != decimalSeparator_)
        if (auto number = StrToFloatLocale(text, other)) return number;
    return std::nullopt;
  }

  std::optional<int32_t> Integer(int32_t low, int32_t high) {
    std::optional<int32_t> v = ParseInteger(Value());
    if (!v || *v < low || *v > high) {
      Failed = true;
      return std::nullopt;
    }
    return v;
  }

  const std::vector<std::string>& lines_;
  char decimalSeparator_;
  size_t next_ = 0;
};

// The first LineCount lines; reading past the end of a shorter file gives empty lines, as the
// old text reader did (an empty value fails for numbers and is False for a Boolean).
std::vector<std::string> ReadLines(std::istream& in) {
  std::vector<std::string> lines = ReadTextLines(in, LineCount, MaxLineLength);
  lines.resize(LineCount);
  return lines;
}

// The file that settings names, read into a copy of them; nothing when it is missing or does
// not read.
std::optional<TBeallitas> ReadSettingsFile(const TBeallitas& settings, char decimalSeparator) {
  if (!IsPlainFileName(settings.FileName)) return std::nullopt;
  const auto path = FindFileNoCase(ProgramDir, Cp1250ToUtf8(settings.FileName));
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::vector<std::string> lines = ReadLines(in);
  // Converted into a copy, so that a failure part-way leaves nothing half loaded.
  TBeallitas loaded = settings;
  LineReader reader(lines, decimalSeparator);
  ForEachLine(loaded, reader);
  if (reader.Failed) return std::nullopt;
  return loaded;
}

}  // namespace

std::string TBeallitas::DiskFileName() const { return Cp1250ToUtf8(FileName); }

bool TBeallitas::SaveToFile(char decimalSeparator) const {
  if (!IsPlainFileName(FileName)) return false;
  LineWriter writer(decimalSeparator);
  ForEachLine(*this, writer);
  return WriteFileAtomically(PathForWriting(ProgramDir, DiskFileName()), writer.Text());
}

bool TBeallitas::LoadFromFile(char decimalSeparator) {
  std::optional<TBeallitas> loaded = ReadSettingsFile(*this, decimalSeparator);
  if (!loaded) {
    SetDefaults();
    return false;
  }
  *this = std::move(*loaded);
  CeFontName = LabelFont[0].Name;
  return true;
}

bool TBeallitas::FileExists() const {
  return IsPlainFileName(FileName) && FindFileNoCase(ProgramDir, DiskFileName()).has_value();
}

bool TBeallitas::FileReadable(char decimalSeparator) const {
  return ReadSettingsFile(*this, decimalSeparator).has_value();
}
