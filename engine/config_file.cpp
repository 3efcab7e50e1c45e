// The configuration file: which settings file, language, zoom, centre and regions to show.
#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/common.h"
#include "engine/datafiles/atomic_file.h"
#include "engine/datafiles/find_file.h"
#include "engine/map_engine.h"
#include "engine/text_lines.h"

namespace {

constexpr size_t ConfigLines = 17;
constexpr size_t MaxConfigLineLength = 255;  // the old String; the rest of a line is skipped
constexpr const char* HungarianHelpFile = "Zoma_Ma.HLP";

// A plain decimal with optional leading blanks and sign; nothing after the digits.
std::optional<long> ToInteger(const std::string& line) {
  size_t i = line.find_first_not_of(' ');
  if (i == std::string::npos) return std::nullopt;
  bool negative = false;
  if (line[i] == '+' || line[i] == '-') negative = line[i++] == '-';
  if (i == line.size() || line.size() - i > 9) return std::nullopt;
  long value = 0;
  for (; i < line.size(); ++i) {
    if (line[i] < '0' || line[i] > '9') return std::nullopt;
    value = value * 10 + (line[i] - '0');
  }
  return negative ? -value : value;
}

std::optional<long> InRange(const std::string& line, long low, long high) {
  auto value = ToInteger(line);
  if (!value || *value < low || *value > high) return std::nullopt;
  return value;
}

// The settings file always lies in ProgramDir: a name that reaches elsewhere is refused.
bool IsPlainFileName(const std::string& name) {
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos && name != "." && name != "..";
}

// Line 1 as the settings file's name, cut to the 12 characters the record holds.
std::string SettingsFileOf(const std::string& line) { return line.substr(0, MaxSettingsFileName); }

// After a failed read, line 1 still names the settings file when it is a usable name; an empty
// one, one that reaches outside ProgramDir or one with control characters (what is left of a
// binary or damaged file) gives "zoma.ini" instead.
std::string SettingsFileAfterFailure(const std::vector<std::string>& lines) {
  const std::string name = lines.empty() ? std::string() : SettingsFileOf(lines[0]);
  auto control = [](char c) { return (c >= 0 && c < ' ') || c == '\x7F'; };
  const bool usable = !name.empty() && IsPlainFileName(name) && std::none_of(name.begin(), name.end(), control);
  return usable ? name : "zoma.ini";
}

// The first ConfigLines lines, fewer when the file is shorter; nothing when there is no file.
std::optional<std::vector<std::string>> ReadLines(const std::string& fileName) {
  auto path = FindFileNoCase(ProgramDir, fileName);
  if (!path) return std::nullopt;
  std::ifstream file(*path, std::ios::binary);
  return ReadTextLines(file, ConfigLines, MaxConfigLineLength);
}

bool WriteLines(const std::string& fileName, const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text.append(line).append("\r\n");
  return WriteFileAtomically(PathForWriting(ProgramDir, fileName), text);
}

}  // namespace

void MapEngine::ReadConfig() {
  struct Read {
    std::string SettingsFile;
    long Language, Scale, CentreRegion, CentrePoint;
    std::array<bool, RegionCount> Shown;
    std::array<long, RegionCount> CurrentLanguage;
  };
  // Values outside what the program holds count as a failed read, like a line that is no number.
  auto parse = [&](const std::vector<std::string>& lines) -> std::optional<Read> {
    if (lines.size() < ConfigLines) return std::nullopt;
    Read r;
    r.SettingsFile = SettingsFileOf(lines[0]);
    if (!IsPlainFileName(r.SettingsFile)) return std::nullopt;
    const auto language = InRange(lines[1], 0, 4);
    const auto scale = InRange(lines[2], 1, 9);
    const auto centreRegion = InRange(lines[3], 1, RegionCount);
    const auto centrePoint = InRange(lines[4], 0, 65535);
    if (!language || !scale || !centreRegion || !centrePoint) return std::nullopt;
    r.Language = *language;
    r.Scale = *scale;
    r.CentreRegion = *centreRegion;
    r.CentrePoint = *centrePoint;
    for (int i = 0; i < RegionCount; ++i) {
      r.Shown[static_cast<size_t>(i)] = TBeallitas::TextToBool(lines[static_cast<size_t>(5 + 2 * i)]);
      const auto current =
          InRange(lines[static_cast<size_t>(6 + 2 * i)], 1, Regions[static_cast<size_t>(i)].LanguageCount);
      if (!current) return std::nullopt;
      r.CurrentLanguage[static_cast<size_t>(i)] = *current;
    }
    return r;
  };

  const auto lines = ReadLines(ConfigFileName);
  std::string settingsFile;
  if (const auto r = lines ? parse(*lines) : std::nullopt) {
    UiLanguage = static_cast<int>(r->Language);
    if (UiLanguage == 1) HelpFile = HungarianHelpFile;
    ScaleIndex = static_cast<int>(r->Scale);
    CentreRegion = static_cast<int>(r->CentreRegion);
    ConfigCentre = LocalPoint(static_cast<uint16_t>(r->CentrePoint));
    for (size_t i = 0; i < Regions.size(); ++i) {
      Regions[i].Shown = r->Shown[i];
      Regions[i].CurrentLanguage = static_cast<uint8_t>(r->CurrentLanguage[i]);
    }
    settingsFile = r->SettingsFile;
  } else {
    UiLanguage = 1;
    HelpFile = HungarianHelpFile;
    ScaleIndex = 2;
    CentreRegion = 1;
    ConfigCentre = LocalPoint(1112);
    for (TOrszag& region : Regions) {
      region.Shown = false;
      region.CurrentLanguage = 1;
    }
    Region(1).Shown = true;
    Region(1).CurrentLanguage = 2;
    settingsFile = SettingsFileAfterFailure(lines ? *lines : std::vector<std::string>());
  }

  // A damaged configuration file says nothing about the settings file, which is loaded either
  // way. A named file that is gone or does not read falls back to "zoma.ini", the name a failed
  // load gives: that file is read, so that the exit writes its own values back to it and not
  // the defaults.
  Settings.SetDefaults();
  Settings.FileName = settingsFile;
  if (!Settings.LoadFromFile(DecimalSeparator) && settingsFile != Settings.FileName)
    Settings.LoadFromFile(DecimalSeparator);
  if (std::none_of(Regions.begin(), Regions.end(), [](const TOrszag& region) { return region.Shown; }))
    Region(1).Shown = true;
}

ConfigSaveResult MapEngine::SaveConfig() {
  std::vector<std::string> lines = {Settings.FileName, std::to_string(UiLanguage), std::to_string(ScaleIndex),
                                    std::to_string(CentreRegion)};
  // Region-local, as it is read. Before the regions have loaded the centre is still the one read.
  const LocalPoint centre = ConfigCentre ? *ConfigCentre
                            : CentreRegion >= 1 && CentreRegion <= RegionCount
                                ? Region(CentreRegion).LocalOf(CentrePoint)
                                : LocalPoint(CentrePoint.Value());
  lines.push_back(std::to_string(centre.Value()));
  for (const TOrszag& region : Regions) {
    lines.push_back(TBeallitas::BoolToText(region.Shown));
    lines.push_back(std::to_string(region.CurrentLanguage));
  }
  if (!WriteLines(ConfigFileName, lines)) return ConfigSaveResult::ConfigFileFailed;
  // A settings file that does not read is the user's, not ours: it is not replaced by the
  // defaults (or anything else) until the user saves under its name in the settings dialog.
  if (Settings.FileExists() && !Settings.FileReadable(DecimalSeparator)) return ConfigSaveResult::SettingsFileKept;
  if (!Settings.SaveToFile(DecimalSeparator)) return ConfigSaveResult::SettingsFileFailed;
  return ConfigSaveResult::Saved;
}

bool MapEngine::WriteDefaultConfig() {
  const char* regionOneLanguage = UiLanguage == 1 ? "2" : UiLanguage == 2 ? "3" : "1";
  std::vector<std::string> lines = {"zoma.ini", std::to_string(UiLanguage), "2", "1", "1112",
                                    "True",     regionOneLanguage};
  for (int r = 2; r <= RegionCount; ++r) {
    lines.push_back("False");
    lines.push_back("1");
  }
  return WriteLines(ConfigFileName, lines);
}
