/*
 * Reads keys from the keyboard or the accent keyboard and edits one line of text with them.
 * ReadEntryKey passes on the keys an editor can use, ReadEditKey fixes the ending scan codes, and
 * EditLine applies each key to the text. There position and cursorX describe the same place and
 * must change together, while InputRowView does the drawing.
 */
#include "dos/line_editor.h"

#include <algorithm>
#include <array>

#include "dos/accent_keyboard.h"
#include "dos/core/master_collation.h"
#include "dos/input_field.h"
#include "dos/mouse.h"
#include "dos/screen_areas.h"
#include "platform/dos/console.h"
#include "platform/dos/keyboard.h"

namespace {

constexpr size_t MaxPrompt = 20;
constexpr size_t MinEditText = 3;
constexpr int CharWidth = 8;
constexpr uint8_t CursorColour = 15;

bool IsControl(uint8_t ch) { return ch == KeyByte::Backspace || ch == KeyByte::Enter || ch == KeyByte::Esc; }

}  // namespace

EditKey ReadEntryKey(const AlphabetRecord& alphabet, const UiColourTable& colours,
                     std::span<const uint8_t> endingScans) {
  for (;;) {
    // Each pass starts with Scan at '#', also when nothing was typed, so endingScans must not hold
    // that value (23h) or the loop would end at once.
    EditKey key;
    if (KeyPressed()) {
      key.Char = ReadKey();
      if (key.Char == 0) {
        key.Scan = ReadKey();
        key.Char = NoLetter;
      }
      // Tests Scan, not Char: the character '<' has the same code as F2 (3Ch) but leaves Scan at
      // '#'.
      if (key.Scan == ScanCode::F2) key.Char = AccentKeyboardPick(colours);
    } else if (MousePresent() != 0) {
      key.Char = AccentKeyboardClick();
    }
    if (IsAlphabetChar(alphabet, key.Char) || IsControl(key.Char) ||
        std::find(endingScans.begin(), endingScans.end(), key.Scan) != endingScans.end())
      return key;
  }
}

EditKey ReadEditKey(const AlphabetRecord& alphabet, const UiColourTable& colours) {
  static constexpr std::array<uint8_t, 5> Ends = {ScanCode::Del, ScanCode::F2, ScanCode::Right, ScanCode::Left,
                                                  ScanCode::F1};
  return ReadEntryKey(alphabet, colours, Ends);
}

std::string EditLine(const AlphabetRecord& alphabet, const UiColourTable& colours, int row, std::string_view prompt,
                     size_t maxLength) {
  prompt = prompt.substr(0, MaxPrompt);
  maxLength = std::min(maxLength, MaxFieldText);
  ViewAccentKeyboard(false);
  TheConsole().Keys().Clear();

  std::string text;
  size_t position = 1;
  int cursorX = CharWidth * static_cast<int>(prompt.size());
  ViewInputRow(row, true);
  InputRowView field(colours, row, prompt);
  field.DrawField(text, cursorX);
  field.DrawCursor(text, cursorX, CursorColour);
  // Erasing needs the old cursorX, so it comes before the change; redraw needs no erasing because
  // DrawField clears the row.
  const auto moveCursor = [&](int by) {
    field.EraseCursor(cursorX);
    cursorX += by;
    field.DrawCursor(text, cursorX, CursorColour);
  };
  const auto redraw = [&] {
    field.DrawField(text, cursorX);
    field.DrawCursor(text, cursorX, CursorColour);
  };

  for (;;) {
    const EditKey key = ReadEditKey(alphabet, colours);
    if (key.Char != NoLetter && !IsControl(key.Char) && text.size() < maxLength) {
      const char lower = static_cast<char>(LowCaseChar(alphabet, key.Char));
      if (position <= text.size())
        text[position - 1] = lower;
      else
        text += lower;
      cursorX += CharWidth;
      ++position;
      redraw();
    }
    if (key.Scan == ScanCode::Left && position > 1) {
      --position;
      moveCursor(-CharWidth);
    }
    if (key.Scan == ScanCode::Right && text.size() + 1 > position && position < maxLength) {
      ++position;
      moveCursor(CharWidth);
    }
    if (key.Scan == ScanCode::Del) {
      if (position <= text.size()) text.erase(position - 1, 1);
      redraw();
    }
    if (key.Char == KeyByte::Backspace && position > 1) {
      // The letter left of the cursor has index position - 2: "abc" at position 3 loses 'b' and
      // becomes "ac" at position 2.
      text.erase(position - 2, 1);
      --position;
      cursorX -= CharWidth;
      redraw();
    }
    if (key.Char == KeyByte::Enter && text.size() >= MinEditText) return text;
    // An accepted text has at least 3 characters, so "-1" cannot be mistaken for one; with a
    // maxLength below 3, Esc is the only way out.
    if (key.Char == KeyByte::Esc) return "-1";
  }
}
