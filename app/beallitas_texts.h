#pragma once
// The settings dialog's texts in the four interface languages (UTF-8): page names, captions,
// hints, the caption prefix, the settlement-class sample names and the overwrite question.
#include <array>

struct BeallitasTexts {
  // Regions, roads, settlements, averages, route.
  std::array<const char *, 5> Pages;
  const char *SaveCaption, *SaveHint, *LoadCaption, *LoadHint, *OkCaption, *CancelCaption;
  const char *SaveTitle, *OpenTitle, *CaptionPrefix, *FileExists;
  // By SettlementClass 0 Village .. 4 City.
  std::array<const char *, 5> SampleClassNames;
  const char *Romania, *Magyar;
  const char *ColourColumn, *WidthColumn, *VisibleColumn;  // Label1 Label2 Label3
  // Road rows of the roads page, motorway first: chkA chkE chkDN chkDJ chkF chkVU.
  std::array<const char *, 6> RoadBoxes;
  const char *SettlementGroup, *LabelVisibleColumn, *BackgroundColour;  // GroupBox2 lblLathato Label8
  // Rows of the averages page, motorway first: lblAP Label9 Label10 Label11 Label12 Label15.
  std::array<const char *, 6> AverageRows;
  const char *SpeedColumn, *CostColumns, *FuelPrice;           // Label13 Label14 Label4
  const char *RouteLine, *StartFlag, *EndFlag;                 // Label5 Label6 Label7
  const char *VisibleRegions, *NameLanguage;                   // lblRegio lblNyelv
  const char *TransparentLabels, *OfficialNames, *RouteNames;  // chkAttetszo chkHivatalos chkUtHely
};

// Texts of UI language 0 Romanian, 1 and 4 Hungarian, 2 German, 3 Slovak; null above 4 (the
// dialog then keeps the texts it has).
const BeallitasTexts *BeallitasTextsFor(int uiLanguage);

// The caption of chkAutomatikusan, the same in every language.
inline constexpr const char *AutoVisibilityCaption = "Látható elemek automatikusan";
// The hint of the colour, sample and route boxes.
inline constexpr const char *ClickHint = "Click";
