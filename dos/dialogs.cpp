/*
 * Draws modal check lists over the screen and puts back what they covered. CheckListDialog holds
 * the loop for mouse and keyboard; RegionDialog uses it with several marks allowed, LanguageDialog
 * with exactly one. Marks are changed in a working copy and reach the caller only on Enter.
 * Drawing colour, fill, viewport and covered pixels are saved on entry and restored on both ways
 * out.
 */
#include "dos/dialogs.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <vector>

#include "dos/dos_program.h"
#include "dos/mouse.h"
#include "dos/screen_areas.h"
#include "dos/screens/map_drawing.h"
#include "dos/ui_texts.h"
#include "platform/dos/console.h"
#include "platform/dos/graphics.h"
#include "platform/dos/keyboard.h"

namespace {

constexpr uint8_t BoxFill = 7, BoxFrame = 15, MarkColour = 1;
constexpr uint8_t NoKey = '#';

// Runs the strokes with the mouse pointer hidden and puts the drawing colour back, so a mark can
// be drawn without upsetting the caller's colour.
template <class Strokes>
void DrawMark(Strokes&& strokes) {
  MouseHide();
  const uint8_t kept = GetColor();
  SetColor(MarkColour);
  strokes();
  SetColor(kept);
  MouseShow();
}

void DrawItemMark(bool ticks, int x, int y) {
  if (ticks)
    DrawTickMark(x, y);
  else
    DrawCrossMark(x, y);
}

}  // namespace

void DrawTickMark(int x, int y) {
  DrawMark([&] {
    MoveTo(x + 2, y + 3);
    LineTo(x + 4, y + 5);
    LineTo(x + 9, y);
    Line(x + 2, y + 3, x + 5, y + 4);
  });
}

void DrawCrossMark(int x, int y) {
  DrawMark([&] {
    Line(x + 1, y + 1, x + 6, y + 5);
    Line(x + 1, y + 5, x + 6, y + 1);
  });
}

// Leaves its own fill and colour set; CheckListDialog restores the earlier ones when it closes.
void ClearCheckBox(int x, int y) {
  MouseHide();
  SetFillStyle(FillStyle::Solid, BoxFill);
  SetColor(BoxFrame);
  Bar(x, y, x + 10, y + 8);  // wide enough for the tick, which reaches 2 pixels beyond the box
  Rectangle(x, y, x + 7, y + 6);
  MouseShow();
}

bool CheckListDialog(std::span<const std::string_view> items, std::span<uint8_t> states, bool single, bool ticks,
                     int x1, int y1, int x2, int y2, const ViewportRectangle& mapViewport) {
  assert(items.size() <= MaxCheckListItems && states.size() == items.size());
  const int count = static_cast<int>(items.size());
  const FillSettings keptFill = GetFillSettings();
  const uint8_t keptColour = GetColor();
  const ViewPortSettings keptView = GetViewSettings();
  // Must come before the first drawing call, or the box itself would be saved as the background.
  SavedScreenRect under = SaveScreenRect(x1, y1, x2, y2);

  MouseHide();
  SetFillStyle(FillStyle::Solid, BoxFill);
  SetColor(BoxFrame);
  Bar3D(x1, y1, x2, y2, 0, false);
  // Items and boxes in viewports that clip at the box, so a long item never leaves it.
  SetViewPort(x1 + 18, y1 + 6, x2, y2, true);
  for (int i = 0; i < count; ++i) OutTextXY(0, 10 * i, items[static_cast<size_t>(i)]);
  SetViewPort(x1 + 3, y1 + 6, x2, y2, true);
  for (int i = 0; i < count; ++i) {
    Rectangle(0, 10 * i, 7, 10 * i + 6);
    if (states[static_cast<size_t>(i)] == 1) DrawItemMark(ticks, 0, 10 * i);
  }
  MouseShow();
  MouseSetWindow(x1, x2, y1, y2);
  // Coordinates now count from the dialog's corner, so the box drawn above at (0, 10 * i) is
  // addressed below as (3, 10 * i + 6).
  SetViewPort(x1, y1, x2, y2, true);

  // Esc leaves states untouched because only this copy is edited.
  std::vector<uint8_t> marked(states.begin(), states.end());
  bool confirmed = false;
  uint8_t key = NoKey;
  for (;;) {
    if (key == KeyByte::Esc) break;
    // Enter with nothing marked is ignored, so a confirmed list has at least one mark.
    if (key == KeyByte::Enter && std::any_of(marked.begin(), marked.end(), [](uint8_t s) { return s != 0; })) {
      std::copy(marked.begin(), marked.end(), states.begin());
      confirmed = true;
      break;
    }
    key = NoKey;
    if (KeyPressed()) key = ReadKey();  // an extended key: 0 now, its scan code at the next pass
    int x = 0, y = 0;
    const uint16_t first = MouseGetState(x, y);
    // Each reading overwrites x and y, so the place where the button is released decides which
    // item is hit.
    for (uint16_t now = first; now == MouseButton::Left;) now = MouseGetState(x, y);  // until released
    if ((first == MouseButton::Left || key == KeyByte::Space) && x >= x1 && x <= x2 && y >= y1 && y <= y2) {
      const int rx = x - x1 - 2, ry = y - y1 - 5;
      // The sign of ry is tested before the remainder is taken. A click at y1 + 27 gives ry = 22,
      // hence item 2 and row 2 within it; rows 8 and 9 are the gap between items. The width test
      // spans the item's text as well as its box.
      if (rx >= 0 && rx <= x2 - x1 && ry >= 0 && ry < 10 * count && ry % 10 <= 7) {
        const size_t k = static_cast<size_t>(ry / 10);
        // In a single-choice list a click on the marked item does nothing, so the choice can be
        // moved but not removed.
        if (marked[k] == 1 && !single) {
          marked[k] = 0;
          ClearCheckBox(3, 10 * static_cast<int>(k) + 6);
        } else if (marked[k] == 0) {
          // The other marks go first, which keeps at most one set.
          if (single) {
            for (size_t j = 0; j < marked.size(); ++j) {
              if (marked[j] == 0) continue;
              marked[j] = 0;
              ClearCheckBox(3, 10 * static_cast<int>(j) + 6);
            }
          }
          marked[k] = 1;
          DrawItemMark(ticks, 3, 10 * static_cast<int>(k) + 6);
        }
      }
    }
    MoveMouseByArrowKey(key, x, y);
  }

  SetFillStyle(keptFill.Style, keptFill.Colour);
  SetColor(keptColour);
  RestoreScreenRect(x1, y1, std::move(under));
  SetViewPort(keptView.X1, keptView.Y1, keptView.X2, keptView.Y2, keptView.Clip);
  // The pointer's former range was not saved, so it is set afresh to 2 pixels inside the map
  // viewport the caller passes.
  MouseSetWindow(mapViewport.Left + 2, mapViewport.Right - 2, mapViewport.Top + 2, mapViewport.Bottom - 2);
  return confirmed;
}

bool RegionDialog(DosProgram& program) {
  DosState& state = program.State;
  const int x1 = MaxX - 185, y1 = MaxY - 81;
  const auto& names = RegionNameTable[UiLanguageIndex(state.CurrentUiLanguage)];
  // Entry 0 of both tables is skipped, so item k stands for region k + 1. The dialog writes
  // straight into RegionEnabled, and the map is redrawn only after a confirmed choice.
  const bool confirmed = CheckListDialog(std::span(names).subspan(1), std::span(state.RegionEnabled).subspan(1), false,
                                         true, x1, y1, x1 + 182, y1 + 68, program.View.MapViewport);
  if (confirmed) DrawMap(state, program.View, program.Colours, 0);
  return confirmed;
}

bool LanguageDialog(DosProgram& program) {
  DosState& state = program.State;
  const size_t language = UiLanguageIndex(state.CurrentUiLanguage);
  const int x = language == 1 ? 265 : language == 2 ? 225 : 240, y = MaxY - 60;
  std::array<uint8_t, DosUiLanguageCount> marked{};
  // Languages count from 1 and marks from 0, so language must be in 1..4 here.
  marked[language - 1] = 1;
  const bool confirmed = CheckListDialog(std::span(LanguageNameTable[language]).subspan(1), marked, true, false, x, y,
                                         x + 96, y + 47, program.View.MapViewport);
  if (confirmed) {
    // The search always finds a mark, as Enter needs one and a single-choice list keeps just one.
    // The third item, at offset 2, gives language 3.
    const auto chosen = std::find(marked.begin(), marked.end(), 1);
    state.CurrentUiLanguage = static_cast<uint8_t>(chosen - marked.begin() + 1);
  }
  return confirmed;
}
