#pragma once
// The help window (F1 on the map, the route list and the place-name entry): the help text of
// the user-interface language ("segit_r.txt" .. "segit_s.txt"), 28 lines a page, in a 521 x 321
// window in the middle of the screen. What lies under the window is saved into the scratch file
// "temp.hlp" (scratch_screen.h) and put back when the last page has been read.
#include <cstdint>
#include <string_view>

#include "dos/screen_areas.h"

struct DosProgram;

inline constexpr int HelpPageLines = 28;

// The window (MaxX div 2 - 260, MaxY div 2 - 160)-(MaxX div 2 + 260, MaxY div 2 + 160).
constexpr ScreenRect HelpWindowRect() { return {MaxX / 2 - 260, MaxY / 2 - 160, MaxX / 2 + 260, MaxY / 2 + 160}; }

// "Press a key" in language 1..4 (another value reads as Hungarian).
std::string_view HelpContinuePrompt(uint8_t language);

// Shows the help text page by page: after line 28 of a page the prompt and a key (both bytes
// of an extended key), after the last line a key; then the screen under the window comes back
// as it was. Hides the mouse meanwhile; leaves the whole screen as the viewport and the drawing
// colour, fill and text settings as they were. A missing help file or a scratch file that
// cannot be written is a DosRunError.
void ShowHelpText(DosProgram& program);
