#pragma once
// The map of ZOMADOS, drawn straight from the data files of the enabled regions on every
// redraw: the projection of MapUnits onto a screen rectangle, the roads styled by class, the
// settlements chosen by how much of the world the view covers, their labels kept inside the
// map, and the fitting of the view to a computed route. Also the small readers the other screens
// use for a point, its settlement and a settlement's name in the display language.
//
// A file that is missing or cannot be read is a DosRunError, as everywhere in the program.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dos/core/dos_files.h"
#include "dos/core/dos_state.h"
#include "dos/screens/colour_tables.h"
#include "dos/screens/world_view.h"
#include "engine/datafiles/name_variant.h"
#include "engine/datafiles/point_record.h"
#include "engine/datafiles/settlement_record.h"

struct ScreenPoint {
  int16_t X = 0, Y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// x = SX1 + (X - X1) * (SX2 - SX1) div (X2 - X1), y likewise, multiplication first, division
// towards zero; no flip (south is down on the screen as in the world). A result beyond 16 bits
// is held at -32768 or 32767 rather than wrapped, so a point far off the view never lands on
// it; a world rectangle of no width (or height) maps everything to SX1 (SY1).
ScreenPoint WorldToScreen(int32_t x, int32_t y, const WorldRectangle& world, int32_t sx1, int32_t sy1, int32_t sx2,
                          int32_t sy2);
// With the viewport's corners as the screen rectangle.
ScreenPoint WorldToScreen(int32_t x, int32_t y, const WorldRectangle& world, const ViewportRectangle& viewport);

// Point p (region-local, 1-based) of the caller's open point file: currentPoint := its X, Y; its
// settlement record from the caller's open settlement file (SettlementRef, or SettlementRef -
// 30000 for an alias point), none for a plain point. A point 0 or beyond the file, or a
// settlement beyond its file, is a DosRunError ReadFailed.
std::optional<SettlementRecord> ReadPointSettlement(DosRecordFile<PointRecord>& points,
                                                    DosRecordFile<SettlementRecord>& settlements, LocalPoint p,
                                                    WorldPoint& currentPoint);

// The settlement's name variant of `letter` from the region's open name-variant file: with one
// name (DefaultLetter, NameRef) without reading; otherwise the variants from NameRef on, up to
// NameCount of them (at least one), stopping at the first whose upper-cased LanguageLetter is
// `letter`; the last variant read when none is.
NameVariant FindNameVariant(const DosState& state, DosRecordFile<NameVariant>& variants, int region,
                            const SettlementRecord& settlement, char letter);

// The settlement's name (DataCharset, cut to 25 characters, trailing blanks kept) in the name
// language of CurrentUiLanguage where it has one, else in the region's native language. Opens
// the region's name-variant file for the call; selects the name index it reads (region 1..6).
std::string SettlementName(DosState& state, int region, const SettlementRecord& settlement);

// The name's length without trailing blanks, the name cut to 25 characters first.
size_t VisibleLength(std::string_view name);

// The name (cut to 25) at (x, y) in the current colour and viewport, the default font left- and
// top-aligned: 10 pixels higher when bottom - 10 < y, and moved left to end at `right` when
// x + 8 x VisibleLength would pass it.
void DrawLabel(int32_t x, int32_t y, int32_t right, int32_t bottom, std::string_view name);

// Where DrawLabel with the same arguments puts its text: the corners of the 8-pixel-high cells.
struct LabelBounds {
  int32_t X1, Y1, X2, Y2;
};
LabelBounds PlaceLabel(int32_t x, int32_t y, int32_t right, int32_t bottom, std::string_view name);

// The lowest settlement class drawn for a view of this height (MapUnits): 4 up to 7500 (and
// above), 3 up to 3750, 2 up to 1875, 1 below 936, 0 below 234.
uint8_t SettlementLevel(int32_t viewHeight);

// The dots and labels of the settlements of class >= lowestClass of every enabled region whose
// points lie strictly inside WorldRect by the world width of 3 pixels; alias points and
// references beyond the settlement file are never drawn, nor a class above 4. Dots have radius
// 2, outline and label in the class's colour, a solid white fill (the fill the first map of the
// run has). Draws with the whole screen as viewport, in absolute coordinates, and leaves it so.
void DrawSettlements(DosState& state, const WorldView& view, const ColourTables& colours, uint8_t lowestClass);

// Clears MapViewport, frames it in white and draws the roads of class >= lowestRoadClass of
// every enabled region with an end inside WorldRect (inclusive), in thin solid lines (set here,
// whatever the route display left), clipped one pixel inside the frame; shape points only for a
// view less than 3750 high. Then the settlements of the view's level. Leaves the whole screen
// as the viewport and the mouse cursor shown. Roads and dots share one projection, so a dot
// sits on its road ends.
void DrawMap(DosState& state, const WorldView& view, const ColourTables& colours, uint8_t lowestRoadClass);

// WorldRect := the bounding box of the first n route points (from 1, at most RoutePointCount),
// each read in its leg's region; CurrentPoint := the last of them from the second on. Points
// beyond their region's point table are passed over. n = 0, or an empty route, changes nothing.
void FitViewToRoute(const DosState& state, WorldView& view, size_t n);

// Widens WorldRect by 40 MapUnits on every side, then the narrower dimension to the aspect of
// MapViewport, centred and kept inside the world frame (only the dimension that grows is
// clamped). Leaves the line style solid and thin.
void AdjustViewAspect(WorldView& view);
