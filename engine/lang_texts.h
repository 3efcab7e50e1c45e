#pragma once
// The global user-interface texts that the engine and the map view show (messages, status texts,
// list headers, class names, the information window's labels, default road names, language
// names), and the engine's half of switching the user-interface language.
//
// UiLanguage: 0 Romanian, 1 Hungarian, 2 German, 3 Slovak; 4 gives the Hungarian texts as well;
// any other value changes no text. All texts are code page 1250 bytes.
#include <array>
#include <optional>
#include <span>
#include <string>

class TOrszag;
class WindowTextSink;

struct LangTexts {
  std::string MsgMaxZoom;       // zooming in at the finest scale
  std::string TxtCentrePrompt;  // status text while the nearest point is searched
  std::string MsgBaseMap;       // zooming out at the coarsest scale (German text carries a "&")
  std::string TxtLoadingNames;  // status text prefix while place names are loaded
  std::string TxtNearbyPlace;   // status text while the settlement nearest to a click is searched
  std::string TxtDrawingRoads;
  std::string TxtWritingNames;
  std::string MsgNoRoute;
  std::string TxtRouteHeader;  // header line of the route list
  std::string TxtStatHeader;   // header line of the route statistics
  // Statistics labels by RoadClass (InSettlementRoad, Motorway, EuropeanRoad, NationalRoad,
  // CountyRoad, DirtRoad), blank-padded to 12 characters; Slovak [1] and [5] have 11.
  std::array<std::string, 6> RoadClassNames;
  // By SettlementClass: Village, Commune, SmallTown, Town, City.
  std::array<std::string, 5> SettlementClassNames;
  // The settlement information window: its caption and line labels.
  std::string TxtInfoTitle;
  std::string TxtInfoSettlement;
  std::string TxtInfoAdminCentre;
  std::string TxtInfoOther;
  std::string TxtInfoClass;
  std::string TxtInfoCounty;
  std::string TxtInfoAreaCode;
  std::string TxtInfoPostalCode;
  // Names given to unnamed roads; the Slovak county-road name is empty (such roads get none).
  std::string DefaultRoadNameDirt;
  std::string DefaultRoadNameCounty;
  std::string DefaultRoadNameInSettlement;
  // Romanian, Hungarian, German, Slovak, named in the current language.
  std::array<std::string, 4> LanguageNames;

  bool operator==(const LangTexts&) const = default;
};

// The one set of global texts, read at the moment of use so that a change of language shows at
// once. Every text is empty until the first ApplyLanguageTexts with a language 0..4. A function
// (not a namespace-scope object) so that it is usable from any static initialiser.
LangTexts& Texts();

// 0..3 for the text set of a UiLanguage (4 gives 1); nothing for a value that changes no text.
std::optional<int> TextSetOfUiLanguage(int uiLanguage);

// Rewrites every global text for uiLanguage 0..4; any other value leaves them as they are.
void ApplyLanguageTexts(int uiLanguage);

// Display name (TOrszag::Name) of region 1..6 in uiLanguage 0..4; nothing for another language
// (the name stays as it is) or a region outside 1..6.
std::optional<std::string> RegionDisplayName(int uiLanguage, int region);

// Display name (TNyelv::Name) of the name language 'R', 'H', 'G' or 'S' taken from the current
// LanguageNames, cut to 100 characters; empty for another letter and before the first language.
std::string NameLanguageDisplayName(char languageLetter);
// The same name as it stands after ApplyLanguageTexts(uiLanguage): from the texts of uiLanguage
// 0..4, from the current LanguageNames for any other value.
std::string NameLanguageDisplayName(int uiLanguage, char languageLetter);

// Region objects' half: region k of `regions` (index k - 1, at most six) gets its display name
// for uiLanguage 0..4, and every name language of every region gets its display name from the
// current LanguageNames, whatever the value. Call after ApplyLanguageTexts.
void ApplyRegionTexts(int uiLanguage, std::span<TOrszag> regions);

// The whole language switch: the global texts, the region objects, then the windows through
// `windows` (which receive an empty set for a value that changes no text, and then copy the
// pop-up captions from their main-menu twins and repaint; see lang_window_texts.h).
void ApplyLanguage(int uiLanguage, std::span<TOrszag> regions, WindowTextSink& windows);
