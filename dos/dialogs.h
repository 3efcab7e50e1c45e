#pragma once
// The dialogs of ZOMADOS: the check-list dialog, up to six items in a box, each with a check box
// marked by a tick or a cross, toggled by a click (or Space at the mouse cursor), confirmed with
// Enter or left with Esc; and the two dialogs built on it, the regions (F7) and the interface
// language (F3).
//
// Geometry inside the box (x1, y1)-(x2, y2): item i (from 1) written at (x1 + 18, y1 + 6 +
// 10 (i - 1)), its check box (x1 + 3, y1 + 6 + 10 (i - 1)) 8 x 7 pixels. A click at (x, y) hits
// item ry div 10 + 1 with ry = y - y1 - 5 when x >= x1 + 2, 0 <= ry < 10 x count and ry mod 10
// <= 7: the row just above a box counts, the two rows below it do not.
#include <cstdint>
#include <span>
#include <string_view>

#include "dos/screens/world_view.h"

inline constexpr size_t MaxCheckListItems = 6;

// Draw in the current viewport, hiding the mouse meanwhile, in colour 1 (the marks) and 7 and 15
// (an empty box); the colour in use is kept by the marks and left at 15 by ClearCheckBox.
void DrawTickMark(int x, int y);
void DrawCrossMark(int x, int y);
void ClearCheckBox(int x, int y);

// states: one per item, 1 = marked. True when confirmed with Enter (states updated); Enter is
// refused while every item is unmarked. False on Esc (states unchanged). In single-select mode
// exactly one item stays marked. What lay under the box is put back; the fill settings, the
// colour and the viewport are as they were, and the mouse is limited to mapViewport shrunk by 2
// pixels on each side.
bool CheckListDialog(std::span<const std::string_view> items, std::span<uint8_t> states, bool single, bool ticks,
                     int x1, int y1, int x2, int y2, const ViewportRectangle& mapViewport);

struct DosProgram;

// The regions, ticked, in the box (MaxX - 185, MaxY - 81) 182 x 68 pixels: edits RegionEnabled
// and, when confirmed, redraws the map. At least one region stays enabled.
bool RegionDialog(DosProgram& program);

// The interface languages, the current one crossed, single select, in a box 96 x 47 pixels from
// (265, 225 or 240 by the current language, MaxY - 60): sets CurrentUiLanguage when confirmed.
bool LanguageDialog(DosProgram& program);
