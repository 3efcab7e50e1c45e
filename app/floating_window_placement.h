#pragma once
// Where a floating window goes: as near to the place it asks for as it can be while its frame
// lies wholly on the area that the desktop leaves to windows and covers none of the areas to
// keep clear (the main window's title and menu bar, its scroll bars and status bar, and the
// floating windows placed before it). Screen pixels, frames (title bar and borders included).
//
// The candidates are the wanted place and every place that puts the frame flush against an
// edge of the available area or of an area to keep clear; the nearest that is on the area and
// clear wins. Where no candidate is clear (a screen too small for them all) the one on the area
// that covers the least of them wins, nearest first among equals.
#include <QRect>
#include <vector>

QRect PlaceFloatingFrame(const QRect& wanted, const QRect& available, const std::vector<QRect>& keepClear);
