#pragma once
// The display and costing settings of ZOMA and their settings file.
//
// Per-road-class arrays (RoadPen, Speed, Consumption, ExtraCost) have the entries
// 0 DirtRoad, 1 CountyRoad, 2 NationalRoad, 3 EuropeanRoad, 4 Motorway, 5 InSettlementRoad;
// RoadVisible is indexed by the road class code 0..10 itself (5..9 are never set by the
// defaults nor held by the file; Assign copies them). LabelFont entry i serves settlement
// class 4 - i (0 City .. 4 Village); SettlementVisible is indexed by the class itself.
//
// Settings file: 71 text lines ended by CR LF in ProgramDir + FileName, each a fixed key text
// followed by the value text (t_beallitas_file.cpp holds the table). Loading shows no message:
// any failure sets the complete defaults. Both operations tell their caller whether they
// succeeded, so that a failed save can be reported and a file that failed to load is not
// written over unasked (MapEngine::SaveConfig).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/datafiles/real48.h"
#include "engine/font_value.h"
#include "engine/pen_value.h"

// The configuration file holds at most this many characters of the settings file's name.
inline constexpr size_t MaxSettingsFileName = 12;

class TBeallitas {
 public:
  // Create: the seven pens and five fonts are the platform's defaults; every other field is
  // zero, False or empty until SetDefaults, LoadFromFile or Assign fills it.
  TBeallitas() = default;

  // Every field to its default, FileName "zoma.ini" included; label faces take the current
  // CeFontName; also sets the global LabelFontScale to 1.0. RoadVisible 5..9 are left alone.
  void SetDefaults();

  // Copies every field of source, RoadVisible 5..9 included; the globals are not touched.
  void Assign(const TBeallitas& source);

  // Writes the 71 lines; reals use decimalSeparator (the user's regional setting), and the
  // reader takes either full stop or comma, so a locale change loses nothing. The file is
  // written whole or not at all (through a temporary file, see atomic_file.h): false when it
  // could not be written, the old file then left as it was. A FileName that is empty or names
  // anything but a file directly inside ProgramDir writes nothing and gives false.
  bool SaveToFile(char decimalSeparator) const;

  // Reads the 71 lines; true when they loaded, and CeFontName then takes the City font's face.
  // On any failure (no file, a line missing, a value that does not convert, or one the settings
  // dialog cannot give: a colour outside 0..0xFFFFFF, a pen width outside 1..MaxPenWidth, a
  // label size outside 1..MaxLabelFontSize, a speed of 0 or below, a negative consumption,
  // extra cost or fuel price) every field is set by SetDefaults, CeFontName keeps its value and
  // the result is false. Lines beyond the 71st are ignored.
  bool LoadFromFile(char decimalSeparator);

  // The settings file's name as the file system holds it: FileName (code page 1250) in UTF-8.
  std::string DiskFileName() const;
  // Whether ProgramDir holds the file FileName names (letter case aside).
  bool FileExists() const;
  // Whether that file reads as LoadFromFile would read it; changes nothing.
  bool FileReadable(char decimalSeparator) const;

  // What the settings dialog offers: its width spin boxes run 1..9, the font dialog's sizes
  // 1..512 points, its colours are plain RGB values.
  static constexpr int MaxPenWidth = 9;
  static constexpr int MaxLabelFontSize = 512;
  static constexpr uint32_t MaxColor = 0x00FFFFFF;

  static std::string BoolToText(bool b);       // "True" / "False"
  static bool TextToBool(std::string_view s);  // s contains "True" anywhere, case counts
  static std::string FontStyleToText(FontStyleSet style);
  static FontStyleSet TextToFontStyle(std::string_view s);

  bool operator==(const TBeallitas&) const = default;

  std::string FileName;          // at most 12 characters, inside ProgramDir; not held by the file
  uint32_t BackgroundColor = 0;  // colours are 0x00BBGGRR
  uint32_t StartFlagColor = 0;
  uint32_t EndFlagColor = 0;
  std::array<PenValue, 6> RoadPen{};
  PenValue RoutePen;
  std::array<Real48, 6> Speed{};        // km/h
  std::array<Real48, 6> Consumption{};  // litres per 100 km
  std::array<Real48, 6> ExtraCost{};    // other costs per 100 km
  Real48 FuelPrice;                     // per litre
  std::array<FontValue, 5> LabelFont{};
  bool TransparentLabels = false;
  bool OfficialLanguageNames = false;  // kept, copied and saved; nothing else reads it
  bool RouteSettlementNames = false;
  std::array<bool, 11> RoadVisible{};
  std::array<bool, 5> SettlementVisible{};
  bool AutoVisibility = false;
};
