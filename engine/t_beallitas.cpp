/*
 * Fills the settings with their defaults and converts flags and font styles to text and back. The
 * readers search for the words the writers emit, so both sides must keep the same spelling.
 */
#include "engine/t_beallitas.h"

#include "engine/common.h"

void TBeallitas::SetDefaults() {
  FileName = "zoma.ini";
  BackgroundColor = 16777215;  // white
  StartFlagColor = 255;        // red
  EndFlagColor = 32768;        // green

  constexpr std::array<int, 6> roadWidth = {1, 1, 2, 2, 2, 2};
  // Colours hold red in the low byte: 65535 is 0x00FFFF, yellow, and 65280 is 0x00FF00, green.
  constexpr std::array<uint32_t, 6> roadColor = {12632256, 255, 255, 65535, 65280, 8421504};
  for (size_t i = 0; i < RoadPen.size(); ++i) RoadPen[i] = PenValue{roadColor[i], roadWidth[i], PenStyle::Solid};
  RoutePen = PenValue{0, 3, PenStyle::Solid};

  // Speeds must stay above 0, because the fastest-route weight divides by them: 60 / 20 gives 3
  // for entry 0.
  constexpr std::array<double, 6> speed = {20, 50, 60, 70, 100, 30};
  constexpr std::array<double, 6> consumption = {10, 9, 8.5, 7.5, 7, 9};
  constexpr std::array<double, 6> extraCost = {1000, 800, 600, 500, 500, 800};
  for (size_t i = 0; i < 6; ++i) {
    Speed[i] = Real48::FromDouble(speed[i]);
    Consumption[i] = Real48::FromDouble(consumption[i]);
    ExtraCost[i] = Real48::FromDouble(extraCost[i]);
  }
  // Enters the cheapest-route weight with the two arrays above: entry 0 gives (10 * 3000 + 1000) /
  // 100 = 310.
  FuelPrice = Real48::FromDouble(3000);

  // City, Town, SmallTown, Commune, Village.
  constexpr std::array<int, 5> fontSize = {9, 8, 8, 7, 7};
  constexpr std::array<bool, 5> fontBold = {true, false, false, true, false};
  constexpr std::array<uint32_t, 5> fontColor = {128, 8421376, 8388608, 32768, 8421504};
  for (size_t i = 0; i < LabelFont.size(); ++i) {
    LabelFont[i].Name = CeFontName;
    LabelFont[i].Size = fontSize[i];
    LabelFont[i].Style = FontStyleSet{.Bold = fontBold[i]};
    LabelFont[i].Color = fontColor[i];
  }

  TransparentLabels = true;
  OfficialLanguageNames = false;
  RouteSettlementNames = false;
  RoadVisible[0] = false;
  for (size_t c = 1; c <= 4; ++c) RoadVisible[c] = true;
  RoadVisible[10] = true;
  SettlementVisible = {false, false, false, true, true};
  AutoVisibility = true;

  LabelFontScale = 1.0;
}

void TBeallitas::Assign(const TBeallitas& source) { *this = source; }

std::string TBeallitas::BoolToText(bool b) { return b ? "True" : "False"; }

bool TBeallitas::TextToBool(std::string_view s) { return s.find("True") != std::string_view::npos; }

// Bold with italic gives "Felkover Dolt " with its trailing space; no style gives empty text.
std::string TBeallitas::FontStyleToText(FontStyleSet style) {
  std::string text;
  if (style.Bold) text += "Felkover ";
  if (style.Italic) text += "Dolt ";
  if (style.Underline) text += "Alahuzott ";
  if (style.StrikeOut) text += "Athuzott";
  return text;
}

// Order and spacing don't matter, and unknown words are ignored. No style word occurs inside
// another, so one cannot set a second flag.
FontStyleSet TBeallitas::TextToFontStyle(std::string_view s) {
  auto has = [s](std::string_view word) { return s.find(word) != std::string_view::npos; };
  return FontStyleSet{
      .Bold = has("Felkover"), .Italic = has("Dolt"), .Underline = has("Alahuzott"), .StrikeOut = has("Athuzott")};
}
