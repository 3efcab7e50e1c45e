/*
 * Fills the palette tables the screens draw with and finds the colour of a road or settlement
 * class in them. A class without a colour gives nullopt, which the map drawing takes as "leave it
 * out".
 */
#include "dos/screens/colour_tables.h"

void SetUiColours(ColourTables& tables, uint8_t background, uint8_t fieldText, uint8_t frameText, uint8_t keyboard,
                  uint8_t keyBar, uint8_t panel, uint8_t highlight) {
  tables.UiColours = {background, fieldText, frameText, keyboard, keyBar, panel, highlight};
}

void SetRoadColours(ColourTables& tables, uint8_t c0, uint8_t c1, uint8_t c2, uint8_t c3, uint8_t c4, uint8_t c5) {
  tables.RoadColours = {c0, c1, c2, c3, c4, c5};
}

void SetMarkColours(ColourTables& tables, uint8_t c0, uint8_t c1, uint8_t c2, uint8_t c3, uint8_t c4) {
  tables.SettlementColours = {c0, c1, c2, c3, c4};
}

std::optional<uint8_t> RoadDrawColour(const ColourTables& tables, uint8_t roadClass, uint8_t length) {
  std::optional<uint8_t> colour;
  if (roadClass < RoadColourCount)
    colour = tables.RoadColours[roadClass];
  else if (roadClass == InSettlementRoadClass)
    colour = tables.SettlementColours[2];
  // Length 0 recolours only a class that has a colour: class 3 goes from its own entry to 4, while
  // class 7 stays nullopt.
  if (colour && length == 0) colour = UnmeasuredRoadColour;
  return colour;
}

std::optional<uint8_t> SettlementColour(const ColourTables& tables, uint8_t settlementClass) {
  if (settlementClass >= SettlementColourCount) return std::nullopt;
  return tables.SettlementColours[settlementClass];
}
