#pragma once
// The colours ZOMADOS draws with: numbers 0..15 of the 16-colour palette, set once at start-up.
// The defaults are the start-up values.
//   UiColours          the roles of the screens' texts, frames and panels
//   RoadColours        one colour per road class 0..5
//   SettlementColours  one colour per settlement class 0..4 (the dots and labels)
// Roads look their colour up in one table of 13 entries: 0..5 the road colours, 6 and 7 none,
// 8..12 the settlement colours, so that a road of class 10 (inside a settlement) takes the
// small-town colour. Classes 6..9 and above 10 carry no colour of their own (the data use only
// 0..5 and 10); such a road is not drawn rather than drawn in an unrelated table's colour.
#include <array>
#include <cstdint>
#include <optional>

struct UiColourTable {
  uint8_t BackgroundColour = 8;  // screen background; erasing
  uint8_t FieldTextColour = 14;  // input fields, name lists, the route list header
  uint8_t FrameTextColour = 15;  // introduction frame, status line region, information box, hit list
  uint8_t KeyboardColour = 15;   // lines and letters of the accent keyboard
  uint8_t KeyBarColour = 15;     // key bars, frame of the help window
  uint8_t PanelColour = 3;       // fill of the accent keyboard, information box, help window, wait note
  uint8_t HighlightColour = 1;   // the selected cell of the accent keyboard
  bool operator==(const UiColourTable&) const = default;
};

inline constexpr int RoadColourCount = 6, SettlementColourCount = 5;
inline constexpr uint8_t InSettlementRoadClass = 10;
inline constexpr uint8_t UnmeasuredRoadColour = 4;  // a road of Length 0, whatever its class

struct ColourTables {
  UiColourTable UiColours;
  std::array<uint8_t, RoadColourCount> RoadColours{7, 6, 9, 15, 14, 2};
  std::array<uint8_t, SettlementColourCount> SettlementColours{7, 11, 12, 10, 15};
};

void SetUiColours(ColourTables& tables, uint8_t background, uint8_t fieldText, uint8_t frameText, uint8_t keyboard,
                  uint8_t keyBar, uint8_t panel, uint8_t highlight);
void SetRoadColours(ColourTables& tables, uint8_t c0, uint8_t c1, uint8_t c2, uint8_t c3, uint8_t c4, uint8_t c5);
void SetMarkColours(ColourTables& tables, uint8_t c0, uint8_t c1, uint8_t c2, uint8_t c3, uint8_t c4);

// A road's drawing colour: 4 for Length 0, else its class's entry of the 13-entry table; none for
// a class without a colour.
std::optional<uint8_t> RoadDrawColour(const ColourTables& tables, uint8_t roadClass, uint8_t length);
// None for a settlement class above 4.
std::optional<uint8_t> SettlementColour(const ColourTables& tables, uint8_t settlementClass);
