/*
 * Projects map units onto pixels and draws roads, settlement dots and labels from the region
 * files. DrawMap draws the roads of the enabled regions in a viewport inside the frame, then calls
 * DrawSettlements, which works in absolute screen coordinates, so dots and labels lie over the
 * roads. A settlement's name is found through its name variant and then a name index, and that
 * index is selected in the shared DosState. To show a route, FitViewToRoute sets the world
 * rectangle first and AdjustViewAspect then pads and widens it; DrawMap only reads the view.
 */
#include "dos/screens/map_drawing.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <vector>

#include "dos/core/data_files_init.h"
#include "dos/core/road_points.h"
#include "dos/screens/drawing_scopes.h"
#include "engine/datafiles/road_record.h"
#include "engine/datafiles/shape_point_record.h"
#include "platform/dos/graphics.h"

namespace {

constexpr size_t BlockRecords = 500;           // point and road records read at a time
constexpr int32_t ShapelessViewHeight = 3750;  // from this view height on roads are straight
constexpr int32_t ViewMargin = 40;             // MapUnits added around a fitted route
constexpr size_t MaxNameLength = 25;
constexpr uint8_t MapFrameColour = 15;
constexpr uint8_t SettlementDotFill = 15;

// One axis of the projection in 64 bits: the 32-bit arithmetic of the design wherever that
// does not overflow, and no undefined behaviour where it would.
int64_t Project(int64_t v, int64_t v1, int64_t v2, int64_t s1, int64_t s2) {
  if (v2 == v1) return s1;
  // Dividing first would lose the fraction: 150 in 100..300 onto 0..100 gives 50 * 100 / 200 = 25,
  // where 50 / 200 is already 0. As division truncates towards zero, 99 lands on 0 just as 100
  // does.
  return s1 + (v - v1) * (s2 - s1) / (v2 - v1);
}

int16_t To16(int64_t v) {
  return static_cast<int16_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

int32_t To32(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Regions count from 1. With asserts compiled out, the bounds check of at() is what remains.
const RegionDescriptorRecord& FilesOf(const DosState& state, int region) {
  assert(region >= 1 && region <= DosRegionCount);
  return state.RegionDescriptor.at(static_cast<size_t>(region));
}

// The first slot (1..LanguageCount) of the region with the letter, or the last one.
std::optional<int> FirstSlotOf(const RegionDescriptorRecord& d, char letter) {
  for (int s = 1; s <= d.LanguageCount && s < static_cast<int>(d.Slots.size()); ++s)
    if (d.Slots[static_cast<size_t>(s)].LanguageLetter == letter) return s;
  return std::nullopt;
}
// Differs from FirstSlotOf when a letter occurs twice: with the letters D, H, D in slots 1 to 3
// this gives 3 for D, FirstSlotOf gives 1.
int LastSlotOf(const RegionDescriptorRecord& d, char letter) {
  int slot = 1;  // the fixed tables always hold the native letter; slot 1 if they did not
  for (int s = 1; s <= d.LanguageCount && s < static_cast<int>(d.Slots.size()); ++s)
    if (d.Slots[static_cast<size_t>(s)].LanguageLetter == letter) slot = s;
  return slot;
}

std::string NameOfVariant(DosState& state, int region, int slot, const NameVariant& variant) {
  // Must come before the read, which goes through state.SelectedNameIndex; the selection stays
  // changed after the call.
  SelectNameIndex(state, region, slot);
  std::string name = ReadNameRecord(state, state.SelectedNameIndex, variant.NameIndex).Name;
  if (name.size() > MaxNameLength) name.resize(MaxNameLength);
  return name;
}

// Tries the display language first and the region's native language second. A letter and its slot
// belong together: the variant gives the record number, the slot the name index to read it from.
std::string NameFromVariants(DosState& state, DosRecordFile<NameVariant>& variants, int region,
                             const SettlementRecord& settlement) {
  const RegionDescriptorRecord& d = FilesOf(state, region);
  const uint8_t language = state.CurrentUiLanguage;
  const char native = d.DefaultLetter;
  // A display language outside the table counts as native. The letter is compared with upper-cased
  // ones, so a lower-case letter here would never match.
  char wanted = language >= 1 && language <= DosUiLanguageCount ? state.AlphabetTable[language].Letter : native;
  std::optional<int> slot = FirstSlotOf(d, wanted);
  if (!slot) {
    wanted = native;
    // As a fallback the native letter takes its last slot, while a display language that is itself
    // native took the first one above.
    slot = LastSlotOf(d, native);
  }
  const NameVariant v = FindNameVariant(state, variants, region, settlement, wanted);
  // FindNameVariant may return a variant of another language, whose record number does not belong
  // to this slot. The letter is therefore checked before use, and on a mismatch the native variant
  // is looked up with the native slot.
  if (UpperAscii(v.LanguageLetter) == wanted) return NameOfVariant(state, region, *slot, v);
  return NameOfVariant(state, region, LastSlotOf(d, native),
                       FindNameVariant(state, variants, region, settlement, native));
}

bool InsideInclusive(const WorldRectangle& r, int32_t x, int32_t y) {
  return r.X1 <= x && x <= r.X2 && r.Y1 <= y && y <= r.Y2;
}

// Every record of a file, read in blocks of 500.
template <class R>
std::vector<R> ReadInBlocks(DosRecordFile<R>& file) {
  std::vector<R> records;
  records.reserve(file.Count());
  // The last block may be short: 1200 records are read from 0, 500 and 1000, and whatever comes
  // back is appended.
  for (size_t first = 0; first < file.Count(); first += BlockRecords) {
    const std::vector<R> block = file.ReadRun(first, BlockRecords);
    records.insert(records.end(), block.begin(), block.end());
  }
  return records;
}

// Relies on the caller for the fill style and for the whole screen as viewport. The tests run from
// cheap to dear, so that a name is read from disk only for a settlement that will be drawn.
void DrawRegionSettlements(DosState& state, const WorldView& view, const ColourTables& colours, uint8_t lowestClass,
                           int region, int32_t margin) {
  const RegionDescriptorRecord& d = FilesOf(state, region);
  DosRecordFile<PointRecord> points(state.Dir, d.PointFile);
  DosRecordFile<SettlementRecord> settlementFile(state.Dir, d.SettlementFile);
  // The settlement file is small (20 bytes a record) and read once here instead of one record
  // per point in view.
  const std::vector<SettlementRecord> settlements = ReadInBlocks(settlementFile);
  std::optional<DosRecordFile<NameVariant>> variants;  // opened at the first name needed
  const WorldRectangle& w = view.WorldRect;
  const ViewportRectangle& vp = view.MapViewport;
  for (size_t first = 0; first < points.Count(); first += BlockRecords) {
    for (const PointRecord& p : points.ReadRun(first, BlockRecords)) {
      const int32_t x = p.X, y = p.Y;
      if (!(w.X1 + margin < x && x < w.X2 - margin && w.Y1 + margin < y && y < w.Y2 - margin)) continue;
      // An alias reference has 30000 added, so the size test drops it as well, as long as the
      // settlement file holds no more than 30000 records.
      if (p.SettlementRef == NoneWord || p.SettlementRef >= settlements.size()) continue;
      const SettlementRecord& s = settlements[p.SettlementRef];
      const std::optional<uint8_t> colour = SettlementColour(colours, s.Class);
      if (s.Class < lowestClass || !colour) continue;
      SetColor(*colour);
      if (!variants) variants.emplace(state.Dir, d.NameVariantFile);
      const std::string name = NameFromVariants(state, *variants, region, s);
      const ScreenPoint at = WorldToScreen(x, y, w, vp);
      FillEllipse(at.X, at.Y, 2, 2);
      // The label starts 2 pixels right of the dot's centre and 1 below it, and takes the colour
      // set for the dot's outline.
      DrawLabel(at.X + 2, at.Y + 1, vp.Right, vp.Bottom, name);
    }
  }
}

// Expects the viewport one pixel inside the frame and the line style to be set by the caller. Road
// records hold point numbers, so the region's coordinates are loaded first and each end is looked
// up in them.
void DrawRegionRoads(const DosState& state, const WorldView& view, const ColourTables& colours, uint8_t lowestRoadClass,
                     int region) {
  const RegionDescriptorRecord& d = FilesOf(state, region);
  const PointCoordinates table = LoadRoadPoints(state, region);
  DosRecordFile<RoadRecord> roads(state.Dir, d.RoadFile);
  DosRecordFile<ShapePointRecord> shapes(state.Dir, d.ShapePointFile);
  const WorldRectangle& w = view.WorldRect;
  const ViewportRectangle& vp = view.MapViewport;
  const bool withShapes = w.Height() < ShapelessViewHeight;
  // Coordinates relative to the viewport one pixel inside the frame. The design projects onto
  // (0, 0)-(Right - Left, Bottom - Top) there, which puts every road end one pixel right of and
  // below the settlement dots (projected onto the viewport itself); one pixel back puts the two
  // on each other. Kept in 32 bits, so a long road off a deep zoom keeps its direction.
  const int32_t sw = vp.Right - vp.Left, sh = vp.Bottom - vp.Top;
  // For x = X1 this gives -1, which from a viewport corner at Left + 1 is the absolute column
  // Left, the same column WorldToScreen gives a dot there.
  const auto screenX = [&](int32_t x) { return To32(Project(x, w.X1, w.X2, 0, sw) - 1); };
  const auto screenY = [&](int32_t y) { return To32(Project(y, w.Y1, w.Y2, 0, sh) - 1); };
  for (size_t first = state.RoadRangeFirst; first < roads.Count(); first += BlockRecords) {
    for (const RoadRecord& road : roads.ReadRun(first, BlockRecords)) {
      const std::optional<PointXY> from = table.At(road.From), to = table.At(road.To);
      if (!from || !to || road.Class < lowestRoadClass) continue;
      // One end inside is enough; the viewport clips the part of the road that runs out of the
      // map.
      if (!InsideInclusive(w, from->X, from->Y) && !InsideInclusive(w, to->X, to->Y)) continue;
      const std::optional<uint8_t> colour = RoadDrawColour(colours, road.Class, road.Length);
      if (!colour) continue;
      SetColor(*colour);
      // Sets the pen at the From end. Each LineTo then continues from the last position, so the
      // bends have to be drawn in file order and the To end last.
      MoveTo(screenX(from->X), screenY(from->Y));
      if (withShapes && road.ShapeCount > 0) {
        const std::vector<ShapePointRecord> bends = shapes.ReadRun(road.FirstShape, road.ShapeCount);
        // A short run means that the file ends before the road's last bend; the map stops with an
        // error instead of joining the wrong points.
        if (bends.size() < road.ShapeCount) throw DosRunError(DosRunErrorCode::ReadFailed, shapes.Name());
        for (const ShapePointRecord& b : bends) LineTo(screenX(b.X), screenY(b.Y));
      }
      LineTo(screenX(to->X), screenY(to->Y));
    }
  }
}

}  // namespace

ScreenPoint WorldToScreen(int32_t x, int32_t y, const WorldRectangle& world, int32_t sx1, int32_t sy1, int32_t sx2,
                          int32_t sy2) {
  return {To16(Project(x, world.X1, world.X2, sx1, sx2)), To16(Project(y, world.Y1, world.Y2, sy1, sy2))};
}

ScreenPoint WorldToScreen(int32_t x, int32_t y, const WorldRectangle& world, const ViewportRectangle& viewport) {
  return WorldToScreen(x, y, world, viewport.Left, viewport.Top, viewport.Right, viewport.Bottom);
}

std::optional<SettlementRecord> ReadPointSettlement(DosRecordFile<PointRecord>& points,
                                                    DosRecordFile<SettlementRecord>& settlements, LocalPoint p,
                                                    WorldPoint& currentPoint) {
  // Checked before the subtraction, because 0 - 1u would wrap to a huge record number.
  if (p == LocalPoint{0}) throw DosRunError(DosRunErrorCode::ReadFailed, points.Name());
  const PointRecord point = points.Read(p.Value() - 1u);
  // Set before the settlement is looked up, so the caller has the position for a plain point too.
  currentPoint = {point.X, point.Y};
  const std::optional<uint16_t> settlement = point.Settlement();
  if (!settlement) return std::nullopt;
  return settlements.Read(*settlement);
}

// The letter must be upper case. Since the result can be of another language, a caller that needs
// this one has to compare the letter afterwards.
NameVariant FindNameVariant(const DosState& state, DosRecordFile<NameVariant>& variants, int region,
                            const SettlementRecord& settlement, char letter) {
  // NameRef has two meanings: with a single name it is the name's record number itself, otherwise
  // the position of the first variant in the variant file.
  if (settlement.NameCount == 1) return {FilesOf(state, region).DefaultLetter, settlement.NameRef};
  // A NameCount of 0 reads one variant, as the design's loop tests its count only after a read.
  const size_t count = std::max<size_t>(settlement.NameCount, 1);
  NameVariant variant;
  for (size_t i = 0; i < count; ++i) {
    variant = variants.Read(settlement.NameRef + i);
    if (UpperAscii(variant.LanguageLetter) == letter) break;
  }
  return variant;
}

// Opens the file on each call, which suits a single name; DrawRegionSettlements keeps one file
// open for its many names.
std::string SettlementName(DosState& state, int region, const SettlementRecord& settlement) {
  DosRecordFile<NameVariant> variants(state.Dir, FilesOf(state, region).NameVariantFile);
  return NameFromVariants(state, variants, region, settlement);
}

// "Arad" followed by two blanks gives 4; a name of blanks alone, or an empty one, gives 0.
size_t VisibleLength(std::string_view name) {
  size_t i = std::min(name.size(), MaxNameLength);
  while (i > 0 && name[i - 1] == ' ') --i;
  return i;
}

LabelBounds PlaceLabel(int32_t x, int32_t y, int32_t right, int32_t bottom, std::string_view name) {
  name = name.substr(0, std::min(name.size(), MaxNameLength));
  const int32_t width = 8 * static_cast<int32_t>(VisibleLength(name));
  // With bottom 479, y = 470 moves up to 460, while y = 469 stays and its cells end at row 476.
  if (bottom - 10 < y) y -= 10;
  // With right 639, an 8-letter name at x = 600 would reach 664, so it moves to 639 - 64 = 575 and
  // its last column is 638.
  if (x + width > right) x = right - width;
  return {x, y, x + width - 1, y + 7};
}

void DrawLabel(int32_t x, int32_t y, int32_t right, int32_t bottom, std::string_view name) {
  const LabelBounds at = PlaceLabel(x, y, right, bottom, name);
  DefaultTextScope text;
  // Trailing blanks are still written, though PlaceLabel leaves them out of the width.
  OutTextXY(at.X1, at.Y1, name.substr(0, std::min(name.size(), MaxNameLength)));
}

// The lower the view, the more classes are shown. The first two limits are exclusive and the next
// two inclusive: 936 gives 2, 1875 still gives 2 and 1876 gives 3.
uint8_t SettlementLevel(int32_t viewHeight) {
  if (viewHeight < 234) return 0;
  if (viewHeight < 936) return 1;
  if (viewHeight <= 1875) return 2;
  if (viewHeight <= 3750) return 3;
  return 4;  // up to 7500, and a taller view (a fitted route that spans the frame) like it
}

void DrawSettlements(DosState& state, const WorldView& view, const ColourTables& colours, uint8_t lowestClass) {
  HiddenMouse hidden;
  SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
  // The dots' fill is set here: the design filled them with whatever an earlier screen set.
  SetFillStyle(FillStyle::Solid, SettlementDotFill);
  // At least 1, as the next line divides by it.
  const int32_t pixels = std::max(1, view.MapViewport.Right - view.MapViewport.Left);
  // A width of 7500 over 600 pixels gives 7500 * 3 / 600 = 37 units. Three pixels keep a dot of
  // radius 2 off the frame.
  const int32_t margin = To32(int64_t{view.WorldRect.Width()} * 3 / pixels);  // the world width of 3 pixels
  for (int r = 1; r <= DosRegionCount; ++r)
    if (state.RegionEnabled[static_cast<size_t>(r)] != 0)
      DrawRegionSettlements(state, view, colours, lowestClass, r, margin);
}

void DrawMap(DosState& state, const WorldView& view, const ColourTables& colours, uint8_t lowestRoadClass) {
  HiddenMouse hidden;
  const ViewportRectangle& vp = view.MapViewport;
  // Thin solid lines, whatever was drawn last: the route display leaves thick ones set.
  SetLineStyle(LineStyle::Solid, 0xFFFF, LineThickness::Normal);
  SetColor(MapFrameColour);
  SetViewPort(vp.Left, vp.Top, vp.Right, vp.Bottom, true);
  ClearViewPort();
  // Drawn after the clearing, which would wipe it, and in coordinates relative to the viewport
  // just set.
  Rectangle(0, 0, vp.Right - vp.Left, vp.Bottom - vp.Top);
  for (int r = 1; r <= DosRegionCount; ++r) {
    if (state.RegionEnabled[static_cast<size_t>(r)] == 0) continue;
    // Keeps the roads from painting over the frame. DrawRegionRoads takes one pixel off its
    // coordinates to match this corner, so the two have to change together.
    SetViewPort(vp.Left + 1, vp.Top + 1, vp.Right - 1, vp.Bottom - 1, true);
    DrawRegionRoads(state, view, colours, lowestRoadClass, r);
  }
  SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
  // Comes after the roads of all the regions, so that no road crosses a dot or label. The caller
  // chooses the road classes, the view's height the settlement classes.
  DrawSettlements(state, view, colours, SettlementLevel(view.WorldRect.Height()));
}

void FitViewToRoute(const DosState& state, WorldView& view, size_t n) {
  const RouteTables& route = state.Route;
  n = std::min<size_t>({n, route.RoutePointCount, MaxRoutePoints});
  if (n == 0 || route.LegCount == 0) return;
  const auto regionOf = [&](size_t leg) { return static_cast<int>(route.LegRegions[leg]); };
  size_t leg = 1;
  size_t legEnd = route.LegPointCounts[1];  // the sum of LegPointCounts[1..leg]
  PointCoordinates table = LoadRoadPoints(state, regionOf(1));
  std::optional<WorldRectangle> box;
  for (size_t k = 1; k <= n; ++k) {
    // Route points are numbers local to their leg's region, so the table has to change exactly at
    // the leg's first point. With legs of 3 and 2 points, k = 4 equals 3 + 1 and starts leg 2, and
    // legEnd becomes 5. One leg is taken per step, which counts on each leg having a point.
    if (k >= 2 && k == legEnd + 1 && leg < route.LegCount && leg < MaxLegs) {
      ++leg;
      legEnd += route.LegPointCounts[leg];
      table = LoadRoadPoints(state, regionOf(leg));
    }
    const std::optional<PointXY> p = table.At(route.RoutePoints[k]);
    if (!p) continue;
    const int32_t x = p->X, y = p->Y;
    if (k >= 2) view.CurrentPoint = {x, y};
    // The first point found starts the box, so no artificial limits enter it.
    if (!box)
      box = WorldRectangle{x, y, x, y};
    else
      box = WorldRectangle{std::min(box->X1, x), std::min(box->Y1, y), std::max(box->X2, x), std::max(box->Y2, y)};
  }
  // If none of the points was in its table, the view keeps its old rectangle.
  if (box) view.WorldRect = *box;
}

void AdjustViewAspect(WorldView& view) {
  SetLineStyle(LineStyle::Solid, 0xFFFF, LineThickness::Normal);
  WorldRectangle& r = view.WorldRect;
  // The margin also gives a route of one point an extent: x = 1000 becomes 960..1040, so the
  // projection does not collapse to one pixel.
  r = {r.X1 - ViewMargin, r.Y1 - ViewMargin, r.X2 + ViewMargin, r.Y2 + ViewMargin};
  const int32_t w = r.Width(), h = r.Height();
  const int32_t sw = view.MapViewport.Right - view.MapViewport.Left;
  const int32_t sh = view.MapViewport.Bottom - view.MapViewport.Top;
  if (sw > 0 && sh > 0) {
    // Compares map units per pixel on both axes; the axis with fewer has room to spare and grows.
    // For 1000 x 1000 units on 600 x 400 pixels, 1.67 is less than 2.5, so the width becomes 600 *
    // 1000 / 400 = 1500.
    if (static_cast<double>(w) / sw < static_cast<double>(h) / sh) {
      const auto wide = static_cast<int32_t>(static_cast<double>(sw) * h / sh);  // truncated
      if (wide > WorldFrameWidth) {
        r.X1 = 0;
        r.X2 = WorldFrameWidth;
      } else {
        const int32_t half = (wide - w) / 2;
        r.X1 -= half;
        // Shifts the view instead of cutting it: with 250 added on each side, X1 = 100 would
        // become -150, so the view runs from 0 to 1500 and keeps its width. The right edge is
        // handled in mirror image.
        if (r.X1 < 0) {
          r.X1 = 0;
          r.X2 = wide;
        } else {
          r.X2 += half;
          if (r.X2 > WorldFrameWidth) {
            r.X2 = WorldFrameWidth;
            r.X1 = WorldFrameWidth - wide;
          }
        }
      }
    } else {
      // The same steps for the height. Equal scales come here too; the height then differs by at
      // most a truncated unit, so half is 0 and nothing is added.
      const auto high = static_cast<int32_t>(static_cast<double>(sh) * w / sw);
      if (high > WorldFrameHeight) {
        r.Y1 = 0;
        r.Y2 = WorldFrameHeight;
      } else {
        const int32_t half = (high - h) / 2;
        r.Y1 -= half;
        if (r.Y1 < 0) {
          r.Y1 = 0;
          r.Y2 = high;
        } else {
          r.Y2 += half;
          if (r.Y2 > WorldFrameHeight) {
            r.Y2 = WorldFrameHeight;
            r.Y1 = WorldFrameHeight - high;
          }
        }
      }
    }
  }
  SetLineStyle(LineStyle::Solid, 0xFFFF, LineThickness::Normal);
}
