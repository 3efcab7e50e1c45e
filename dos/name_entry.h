#pragma once
// The place-name entry of ZOMADOS. While the user types, the list of the place names of every
// enabled region (the master index "mind.idx", sorted in the master alphabet) jumps to the first
// name that begins with the text; the cursor keys step through the names; Enter takes the name at
// the top of the list. F4 asks for a piece of a name (at least 3 letters) and lists every name
// that contains it; F2 and a click on the accent keyboard type its letters; F3 opens the
// language dialog. AskFromTo asks the start and the destination of a route with it.
//
// Screen: the input row (1 or 2) with the prompt and the text, the list box of 15 names from
// (8, 5) 11 pixels apart, the first in FieldTextColour and the others in FrameTextColour, the
// status line naming the region of the first name, the accent keyboard.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dos/ui_texts.h"

struct DosProgram;

extern const ByUiLanguage<std::string_view> FromPrompts, ToPrompts, SyllablePrompts;

// NameEntry's modes: the row of the substring search's editor (1, or 2 for any other value), and
// -1, which also disables F3 (the map browser's name search).
inline constexpr int NameEntryWithoutLanguage = -1;

// Flags of the entry: 2 a place chosen (or still entering), 1 a language change confirmed with
// F3, 0 left with Esc.
inline constexpr int EntryChosen = 2, EntryLanguageChanged = 1, EntryLeft = 0;

struct NameEntryResult {
  int Settlement = -1;      // the chosen NameRecord's settlement record in its region, -1 none
  uint8_t FoundRegion = 0;  // the region of the chosen name (of the last record read otherwise)
  int Flag = EntryChosen;
};

// One entry on input row `row` (1 or 2) after the prompt (cut to 20 characters), the text up to
// maxLength (at most 25) characters. Opens "mind.idx" for the entry (a missing file is a
// DosRunError FileNotFound), draws the accent keyboard, discards the keys typed before and
// leaves the whole screen as the viewport.
NameEntryResult NameEntry(DosProgram& program, int mode, std::string_view prompt, size_t maxLength, int row);

// AskFromTo's results: the settlement records (-1 none) and the flag 2 both chosen, 1 language
// changed, 0 Esc.
struct FromTo {
  int Start = -1, Destination = -1;
  int Flag = 0;
};

// The start on row 1, then the destination on row 2; sets StartRegion and DestinationRegion to
// the regions of the names chosen. A confirmed language change (F3) in either field returns flag
// 1 at once, and the program body asks both places again in the new language. Esc in either
// field returns flag 0. The list box is cleared when it returns with flag 0 or 2.
FromTo AskFromTo(DosProgram& program);
