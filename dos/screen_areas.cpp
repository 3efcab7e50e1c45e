/*
 * Turns the fixed areas into viewports through one helper, and copies screen rectangles to memory
 * and back. The viewport is shared state: a selection stays in force until the next one, and
 * saving or restoring replaces it with the whole screen, so an area must be selected again
 * afterwards.
 */
#include "dos/screen_areas.h"

#include "dos/mouse.h"
#include "platform/dos/graphics.h"

namespace {

void SelectArea(const ScreenRect& area, bool clear) {
  SetViewPort(area.X1, area.Y1, area.X2, area.Y2, true);
  if (clear) {
    MouseHide();
    ClearViewPort();
    MouseShow();
  }
}

}  // namespace

void ViewListBox(bool clear) { SelectArea(ListBoxRect, clear); }
void ViewStatusLine(bool clear) { SelectArea(StatusLineRect, clear); }

void ViewAccentKeyboard(bool clear) {
  SelectArea(AccentKeyboardRect, clear);
  // The mouse limits go in as both x values, then both y values, unlike the order in ScreenRect.
  MouseSetWindow(AccentKeyboardRect.X1, AccentKeyboardRect.X2, AccentKeyboardRect.Y1, AccentKeyboardRect.Y2);
}

void ViewRouteList(bool clear) { SelectArea(RouteListRect, clear); }
void ViewRouteEntry(int k, bool clear) { SelectArea(RouteEntryRect(k), clear); }
void ViewNoteLine(bool clear) { SelectArea(NoteLineRect, clear); }
void ViewInputRow(int row, bool clear) { SelectArea(InputRowRect(row), clear); }

SavedScreenRect SaveScreenRect(int x1, int y1, int x2, int y2) {
  MouseHide();
  SetViewPort(0, 0, MaxX, MaxY, true);
  SavedScreenRect saved;
  saved.Block.resize(ImageSize(x1, y1, x2, y2));
  GetImage(x1, y1, x2, y2, saved.Block);
  MouseShow();
  return saved;
}

void RestoreScreenRect(int x1, int y1, SavedScreenRect saved) {
  MouseHide();
  SetViewPort(0, 0, MaxX, MaxY, true);
  PutImage(x1, y1, saved.Block, PutOperation::Copy);
  MouseShow();
}
