#pragma once
// The map browser of ZOMADOS: the interactive map. The program body runs it over the whole
// screen (full mode: also the language dialog F3 and the name search F6), the route list over
// the right half beside the list. The user zooms in around the mouse cursor (+) and back out
// through the ZoomStack (-), picks the settlement nearest to a click or Space, asks for its
// information box (F5), opens the region dialog (F7) and the help (F1). The chosen settlement is
// marked by a dot and its name.
#include <cstdint>
#include <functional>
#include <optional>

#include "dos/screens/world_view.h"
#include "engine/datafiles/settlement_record.h"

struct DosProgram;

// Results of MapBrowse.
inline constexpr uint8_t BrowseLeft = 0;   // Esc
inline constexpr uint8_t BrowseRoute = 2;  // Enter or Tab

// Views narrower or lower than this (MapUnits) are not zoomed into any further.
inline constexpr int32_t SmallestZoomSide = 50;

// Keys are read one byte at a time, a scan code acting like the plain character of its code.
// routePointCount > 0 draws the route again after each zoom. Beside the route list,
// highlightSelectedEntry then draws the list's selected entry highlighted at its new place (the
// browser knows the route, not the list); empty in full mode.
uint8_t MapBrowse(DosProgram& program, bool fullMode, uint16_t routePointCount,
                  const std::function<void()>& highlightSelectedEntry);

// The stack of earlier views. PushView stores WorldRect as the new top (false, and nothing
// stored, when all ten places are taken); PopView copies the top back into WorldRect, each
// 16-bit value widened with its sign (false when empty).
bool PushView(ZoomStack& stack, const WorldRectangle& rect);
bool PopView(ZoomStack& stack, WorldRectangle& rect);
// Pops until a view holds (x, y) strictly inside; that view stays the top and is WorldRect.
// When none does, WorldRect is the whole world frame and the stack is empty.
void PopViewUntilVisible(ZoomStack& stack, WorldRectangle& rect, int32_t x, int32_t y);

// The view after zooming in around the world point under screen position (mouseX, mouseY) of
// the viewport: half of each side, kept inside the world frame. None when a side is 50 or less.
std::optional<WorldRectangle> ZoomedView(const WorldRectangle& rect, const ViewportRectangle& viewport, int mouseX,
                                         int mouseY);

// The settlement nearest to screen position (x, y) among the points of the enabled regions,
// within 5000 MapUnits in X and Y; sets CurrentRegion and View.CurrentPoint when one is found.
std::optional<SettlementRecord> NearestSettlement(DosProgram& program, int x, int y);

// The panels under the name search, kept in "temp2.hlp" as non-0 pixels: the list box, the
// status line, the accent keyboard and input row 2. Restoring clears the four to 0, puts the
// pixels back and erases the file.
void SaveSearchPanels();
void RestoreSearchPanels();
