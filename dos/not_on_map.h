#pragma once
// The note that a chosen place is not on the map in use (its point lies beyond the region's
// point file, or no route reaches it): two lines on the note line (screen_areas.h), clipped to
// it, then a key. The note stays until the area is cleared.
#include <cstdint>
#include <string_view>

#include "dos/screens/colour_tables.h"

// Written in FieldTextColour, the colour of the entry screen's texts, rather than in whatever
// colour the last drawing left. Waits for one key (both bytes of an extended key).
void NotOnMapMessage(uint8_t uiLanguage, const UiColourTable& colours);

// The same note with other lines: that the route would pass more than 5 crossings.
void TooManyCrossingsMessage(uint8_t uiLanguage, const UiColourTable& colours);

// Clears the note line and writes text there in FieldTextColour (the wait note of the route
// computation). Leaves the note line as the viewport.
void WriteNoteLine(std::string_view text, const UiColourTable& colours);
