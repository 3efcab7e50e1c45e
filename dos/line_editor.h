#pragma once
// The one-line editor of ZOMADOS (the text of the substring search) and its key reader, which
// the place-name entry's reader follows. Keys come one byte at a time; an extended key gives 0
// and then its scan code, and the two readers keep scan codes apart from plain characters (Left,
// 4Bh, is not 'K'). F2 picks a letter from the accent keyboard; a click on it types its letter.
//
// The text holds alphabet characters only (the master alphabet, master_collation.h), in lower
// case, at most the maximum length (25 at most). The cursor stands under character Position
// (1-based, up to length + 1): at x = 8 x prompt length + 8 x (Position - 1) in the input row.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "dos/core/data_tables.h"
#include "dos/screens/colour_tables.h"

// A key of the editors: Char is an alphabet character, Backspace, Enter or Esc, else NoLetter
// ('#'); Scan is the scan code of an extended key, else '#'. After F2, Char is the picked letter
// (or '#') and Scan is F2.
struct EditKey {
  uint8_t Char = '#';
  uint8_t Scan = '#';
};

// Reads until a key with Char an alphabet character, Backspace, Enter or Esc, or with Scan one
// of endingScans; other keys are passed over. While no key is waiting and a mouse is present, a
// click on the accent keyboard is read as its letter.
EditKey ReadEntryKey(const AlphabetRecord& alphabet, const UiColourTable& colours,
                     std::span<const uint8_t> endingScans);

// ReadEntryKey ending on Del, F2, Right, Left and F1.
EditKey ReadEditKey(const AlphabetRecord& alphabet, const UiColourTable& colours);

// Edits a text on input row `row` (1 or 2) after the prompt (cut to 20 characters) until Enter
// with at least 3 characters (the text) or Esc ("-1"). Letters are put at the cursor, replacing
// the character there, lower-cased; at the maximum length further letters are ignored, also
// inside the text. Left, Right, Del and Backspace edit; F1 does nothing. Selects the accent
// keyboard area first (the mouse stays limited to it) and discards the keys typed before.
std::string EditLine(const AlphabetRecord& alphabet, const UiColourTable& colours, int row, std::string_view prompt,
                     size_t maxLength);
