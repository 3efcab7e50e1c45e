/*
 * Draws a computed route on the map, lists the settlements along it and runs the screen that
 * browses the list. MatchRouteRoads finds the road record of each step; WalkRoute then follows the
 * points, draws the roads and, when given a RouteList, closes an entry at each settlement.
 * BuildRouteList moves a selection through the finished list with ListScreen, which also marks the
 * place on the map. Route points, legs and entries count from 1. Record numbers are local to a
 * region, so the open files must change with the leg. Map and list share one viewport and colour,
 * which drawing code must set again.
 */
#include "dos/route_list.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "dos/core/road_graph.h"
#include "dos/dos_program.h"
#include "dos/help_window.h"
#include "dos/info_box.h"
#include "dos/map_browser.h"
#include "dos/mouse.h"
#include "dos/printing.h"
#include "dos/route_list_text.h"
#include "dos/screen_areas.h"
#include "dos/screens/key_bars.h"
#include "engine/datafiles/road_name_record.h"
#include "engine/datafiles/road_record.h"
#include "engine/datafiles/shape_point_record.h"
#include "platform/dos/console.h"
#include "platform/dos/graphics.h"
#include "platform/dos/keyboard.h"

namespace {

// Road records read at a time, so that a region's road file is not held in memory whole.
constexpr size_t RoadFileBlock = 500;
constexpr uint8_t RouteColour = 15, MarkerFill = 12, HighlightOutline = 5, HighlightFill = 10, TotalColour = 14;
constexpr int MarkerRadius = 3;
constexpr ScreenPoint NoHighlight{1000, 1000};  // off the screen: nothing to put back
constexpr int ListRight = MaxX / 2 - 5;

// The region number comes from the route tables and indexes an array. One outside
// 1..DosRegionCount ends in a run-time error instead of a read beyond the table.
const RegionDescriptorRecord& RegionFilesOf(const DosState& state, uint8_t region) {
  if (region < 1 || region > DosRegionCount)
    throw DosRunError(DosRunErrorCode::ReadFailed, "region " + std::to_string(region));
  return state.RegionDescriptor[region];
}

// The files of the region whose part of the route is drawn and listed.
struct RegionFiles {
  std::optional<DosRecordFile<PointRecord>> Points;
  std::optional<DosRecordFile<SettlementRecord>> Settlements;
  std::optional<DosRecordFile<ShapePointRecord>> Shapes;
  std::optional<DosRecordFile<RoadRecord>> Roads;
  std::optional<DosRecordFile<RoadNameRecord>> RoadNames;

  // Replaces all five files together, because the numbers in one file's records index the others
  // of the same region. Called again at each leg boundary; emplace destroys the file opened
  // before.
  void Open(const DosState& state, uint8_t region) {
    const RegionDescriptorRecord& f = RegionFilesOf(state, region);
    Points.emplace(state.Dir, f.PointFile);
    Settlements.emplace(state.Dir, f.SettlementFile);
    Shapes.emplace(state.Dir, f.ShapePointFile);
    Roads.emplace(state.Dir, f.RoadFile);
    RoadNames.emplace(state.Dir, f.RoadNameFile);
  }
};

void SetMapViewport(const ViewportRectangle& v) { SetViewPort(v.Left, v.Top, v.Right, v.Bottom, true); }

// A route point in the viewport's own coordinates.
ScreenPoint InViewport(const WorldView& view, const ViewportRectangle& v, const WorldPoint& p) {
  // WorldToScreen answers in whole-screen coordinates, while drawing counts from the viewport's
  // corner. With v.Left = 320, a point at screen column 400 is drawn at x = 80.
  const ScreenPoint s = WorldToScreen(p.X, p.Y, view.WorldRect, v);
  return {static_cast<int16_t>(s.X - v.Left), static_cast<int16_t>(s.Y - v.Top)};
}

// WalkRoute calls this between thick road lines, so the line style is kept and put back. The
// colour is not kept: it is RouteColour afterwards, whatever it was before.
void DrawMarker(ScreenPoint at, uint8_t outline, uint8_t fill) {
  const LineSettings kept = GetLineSettings();
  SetLineStyle(LineStyle::Solid, 0xFFFF, LineThickness::Normal);
  SetColor(outline);
  SetFillStyle(FillStyle::Solid, fill);
  FillEllipse(at.X, at.Y, MarkerRadius, MarkerRadius);
  SetLineStyle(kept.Style, kept.Pattern, kept.Thickness);
  SetColor(RouteColour);
}

std::string Trimmed(std::string_view name) { return std::string(name.substr(0, VisibleLength(name))); }

// The settlement's names besides the first, in the order of its variants.
std::vector<std::string> OtherNames(DosState& state, const SettlementRecord& settlement, std::string_view first) {
  const auto all = SettlementNamesAllLanguages(state, settlement);
  // NameCount comes from the file, so it is held between 1 and the number of names there are; a
  // count of 0 still looks at the first name.
  const size_t count = std::clamp<size_t>(settlement.NameCount, 1, all.size());
  std::vector<std::string> others;
  bool firstSkipped = false;
  for (size_t i = 0; i < count; ++i) {
    // Only the first match is left out, compared without padding. With the variants A, B, A and
    // the first name A, the result is B, A.
    if (!firstSkipped && Trimmed(all[i]) == Trimmed(first)) {
      firstSkipped = true;
      continue;
    }
    others.push_back(all[i]);
  }
  return others;
}

// The settlement of a list entry (none for a plain point) from its region's files, which becomes
// the current region; at := the entry's point.
std::optional<SettlementRecord> ReadEntrySettlement(DosState& state, const RouteListEntry& entry, WorldPoint& at) {
  state.CurrentRegion = entry.Region;
  const RegionDescriptorRecord& f = RegionFilesOf(state, entry.Region);
  DosRecordFile<PointRecord> points(state.Dir, f.PointFile);
  DosRecordFile<SettlementRecord> settlements(state.Dir, f.SettlementFile);
  // RoutePoint indexes the route table, and the number found there counts within the entry's own
  // region, hence the files of entry.Region and not those of the region current before.
  return ReadPointSettlement(points, settlements, state.Route.RoutePoints[entry.RoutePoint], at);
}

// The list screen: its entries, and the place highlighted on the map.
class ListScreen {
 public:
  // Keeps references, so program and list must outlive the screen. The list may grow meanwhile, as
  // it does in WalkRoute, because entries are looked up by index at each draw.
  ListScreen(DosProgram& program, RouteList& list) : program_(program), list_(list) {}

  void ResetHighlight() { highlight_ = NoHighlight; }

  // Paints the place marked before in the plain marker colours again, then marks entry j. Leaves
  // the map as the viewport and the entry's region as CurrentRegion.
  void Highlight(int j) {
    WorldPoint at;
    ReadEntrySettlement(program_.State, list_.Entries[static_cast<size_t>(j)], at);
    const ViewportRectangle& v = program_.View.MapViewport;
    SetMapViewport(v);
    if (highlight_ != NoHighlight) DrawMarker(highlight_, RouteColour, MarkerFill);
    highlight_ = InViewport(program_.View, v, at);
    DrawMarker(highlight_, HighlightOutline, HighlightFill);
  }

  // fieldX: the left edge of the three 5-column fields (180 on the screen, 183 when printed).
  void DrawEntry(int j, int row, bool selected, bool clear, int fieldX = 180) {
    if (clear) ViewRouteEntry(row, true);
    if (selected) Highlight(j);
    // Must come after Highlight, which leaves the map viewport set; the entry would otherwise be
    // written over the map.
    ViewRouteList(false);
    const int y = RouteListRowHeight * (row - 1);
    // The text is one fixed-width string cut by position: 0..24 the first line, 25..39 three
    // fields of 5, 40..64 and 65..89 the two lines below. It must be at least 65 characters long,
    // since substr throws when it starts beyond the end.
    const std::string text = FitWidth(list_.Entries[static_cast<size_t>(j)].Text, RouteEntryLength);
    SetColor(15);
    if (selected) {
      Rectangle(0, y + 2, MaxX / 2 - 18, y + 36);
      Rectangle(1, y + 3, MaxX / 2 - 19, y + 35);
    }
    OutTextXY(3, y + 5, text.substr(0, 25));
    SetColor(TotalColour);
    OutTextXY(fieldX, y + 5, text.substr(25, 5));
    OutTextXY(fieldX + 40, y + 5, text.substr(30, 5));
    OutTextXY(fieldX + 80, y + 5, text.substr(35, 5));
    OutTextXY(3, y + 15, text.substr(40, 25));
    OutTextXY(3, y + 25, text.substr(65, 25));
    OutTextXY(3, y + 35, "-------------------------------------");
  }

  // mode -1: only entry `count` in row `count`, as the list grows.
  void DrawPage(int first, int count, int mode, int selected) {
    if (mode == -1) {
      DrawEntry(count, count, false, false);
      return;
    }
    ViewRouteList(true);
    // count may exceed the page, as when BuildRouteList passes the whole number of entries;
    // PageRows then ends the loop. Passing selected = 0 frames nothing, because entries start at
    // 1.
    for (int i = 1; i <= PageRows && i <= count && first + i - 1 <= list_.EntryCount; ++i)
      DrawEntry(first + i - 1, i, first + i - 1 == selected, false);
  }

  // A page for the printer: the list area cleared, entries first .. first + PageRows - 1, none
  // framed.
  void DrawPrintedPage(int first) {
    ViewRouteList(true);
    for (int i = 1; i <= PageRows && first + i - 1 <= list_.EntryCount; ++i)
      DrawEntry(first + i - 1, i, false, false, 183);
  }

 private:
  DosProgram& program_;
  RouteList& list_;
  ScreenPoint highlight_ = NoHighlight;
};

// The walk over the route shared by the first drawing with its list and by the redrawing.
void WalkRoute(DosProgram& program, uint16_t n, const ViewportRectangle& v, RouteList* list) {
  DosState& state = program.State;
  const RouteTables& route = state.Route;
  // A smaller n draws only the beginning of the route. With no points or no legs nothing is drawn
  // and CurrentRegion stays as it was.
  n = std::min<uint16_t>(n, route.RoutePointCount);
  if (n == 0 || route.LegCount == 0) return;
  const RoadOfStepTable roadOfStep = MatchRouteRoads(state);
  std::optional<ListScreen> screen;
  if (list) screen.emplace(program, *list);

  state.CurrentRegion = route.LegRegions[1];
  RegionFiles files;
  files.Open(state, state.CurrentRegion);
  SetTextStyle(TextFont::Default, 1);
  SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
  SetLineStyle(LineStyle::Solid, 0xFFFF, LineThickness::Thick);

  WorldPoint world;
  auto settlement = ReadPointSettlement(*files.Points, *files.Settlements, route.RoutePoints[1], world);
  ScreenPoint previous = InViewport(program.View, v, world);
  // A marker waits until the line leaving its place is drawn, because the thick line would
  // otherwise run over it.
  std::optional<ScreenPoint> pendingMarker = previous;
  // Stays empty when no settlement follows the start, so that the start is not labelled a second
  // time.
  std::string destinationName;
  if (list && settlement) {
    const std::string name = SettlementName(state, state.CurrentRegion, *settlement);
    // Entry 0 is only a filler that lets entries be numbered from 1.
    list->Entries.resize(2);
    list->Entries[1] = {StartEntryText(name, OtherNames(state, *settlement, name)), state.CurrentRegion, 1};
    list->EntryCount = 1;
    SetMapViewport(v);
    SetColor(RouteColour);
    DrawLabel(previous.X + 2, previous.Y + 1, v.Right - v.Left, v.Bottom - v.Top, name);
    screen->DrawPage(1, 1, -1, 0);
  }

  // Time and distance since the last settlement. Plain points add to them, and the next settlement
  // takes the sums into its entry and sets them back to 0.
  double entryMinutes = 0, entryKm = 0;
  std::optional<uint8_t> previousClass;
  for (uint16_t k = 2; k <= n; ++k) {
    uint8_t legRegion = 0;
    const bool boundary = LegBoundary(route, k, legRegion);
    if (boundary) {
      // The new region's files must be open before point k is read, because its number counts in
      // that region's point file.
      state.CurrentRegion = legRegion;
      files.Open(state, legRegion);
    }
    settlement = ReadPointSettlement(*files.Points, *files.Settlements, route.RoutePoints[k], world);
    const ScreenPoint current = InViewport(program.View, v, world);

    double km = 0;
    std::optional<uint8_t> roadClass = previousClass;  // a crossing keeps the class before it
    std::string roadNumber;
    std::vector<ShapePointRecord> bends;
    bool forward = true;
    const uint16_t road = roadOfStep[k - 1];
    if (boundary) {
      // Crossing into the next region is no road of either file and counts as 0.1 km. At a speed
      // of 60 for the kept class that is 0.1 minute.
      km = 0.1;
    } else if (road != 0 && road <= files.Roads->Count()) {
      const RoadRecord r = files.Roads->Read(road - 1u);
      // Bends are stored from the road's From to its To. When the route travels the road the other
      // way, the line is drawn from the current point back to the previous one, so that the bends
      // still come in order.
      forward = r.From == route.RoutePoints[k - 1] && r.To == route.RoutePoints[k];
      if (r.ShapeCount > 0) {
        bends = files.Shapes->ReadRun(r.FirstShape, r.ShapeCount);
        // A run cut short by the end of the file stops the program rather than drawing a road with
        // bends left out.
        if (bends.size() < r.ShapeCount) throw DosRunError(DosRunErrorCode::ReadFailed, files.Shapes->Name());
      }
      // Length is in tenths of a kilometre: 125 gives 12.5 km.
      km = r.Length / 10.0;
      roadClass = r.Class;
      if (r.RoadNameIndex != NoRoadName && r.RoadNameIndex < files.RoadNames->Count())
        roadNumber = files.RoadNames->Read(r.RoadNameIndex).Number;
    } else {
      roadClass.reset();  // no road of the file joins the two points: a straight line, 1 minute
    }

    // Set again at every step, since drawing a list entry in the step before has left the list's
    // viewport and another colour.
    SetMapViewport(v);
    SetColor(RouteColour);
    const ScreenPoint from = forward ? previous : current, to = forward ? current : previous;
    MoveTo(from.X, from.Y);
    for (const ShapePointRecord& bend : bends) {
      const ScreenPoint s = InViewport(program.View, v, {bend.X, bend.Y});
      LineTo(s.X, s.Y);
    }
    LineTo(to.X, to.Y);
    if (pendingMarker) DrawMarker(*pendingMarker, RouteColour, MarkerFill);
    pendingMarker.reset();

    const double minutes = StepMinutes(state, km, roadClass);
    entryMinutes += minutes;
    entryKm += km;
    previousClass = roadClass;
    if (list) {
      list->TotalMinutes += minutes;
      list->TotalKm += km;
    }
    if (settlement) {
      pendingMarker = current;
      const int j = list ? list->EntryCount + 1 : 0;
      if (list) {
        const std::string name = SettlementName(state, state.CurrentRegion, *settlement);
        list->Entries.resize(static_cast<size_t>(j) + 1);
        list->Entries[static_cast<size_t>(j)] = {
            RouteEntryText(name, roadNumber, entryMinutes, entryKm, OtherNames(state, *settlement, name)),
            state.CurrentRegion, k};
        list->EntryCount = j;
        entryMinutes = entryKm = 0;
        destinationName = name;
        // Until the page is full only the new entry is drawn, in row j. After that the whole page
        // is redrawn one entry further on, so that the newest stands in the last row.
        if (j > PageRows)
          screen->DrawPage(j - PageRows + 1, j, 0, 0);
        else
          screen->DrawPage(1, j, -1, 0);
      } else {
        entryMinutes = entryKm = 0;
      }
    }
    previous = current;
  }
  SetMapViewport(v);
  // The last settlement has no line leaving it, so its marker is drawn here.
  if (pendingMarker) DrawMarker(*pendingMarker, RouteColour, MarkerFill);
  if (list && !destinationName.empty()) {
    SetColor(RouteColour);
    DrawLabel(previous.X + 2, previous.Y + 1, v.Right - v.Left, v.Bottom - v.Top, destinationName);
  }
  SetLineStyle(LineStyle::Solid, 0xFFFF, LineThickness::Normal);
  SetViewPort(0, 0, MaxX, MaxY, true);
}

// Because the two kinds of key are merged, typing G (71) acts as Home, whose scan code is also 71.
uint8_t ReadBrowseKey() {
  const uint8_t key = ReadKey();
  return key == 0 ? ReadKey() : key;  // a scan code acts as the plain character of its code
}

}  // namespace

// Element k of the result is the 1-based record number of the road joining route points k and k +
// 1, or 0 when none does. The step from one leg into the next is not searched and stays 0.
RoadOfStepTable MatchRouteRoads(const DosState& state) {
  RoadOfStepTable roadOfStep{};
  std::array<uint8_t, MaxRoutePoints + 1> stepMinutes{};  // of the road chosen for each step
  const RouteTables& route = state.Route;
  size_t legFirst = 1;
  for (size_t leg = 1; leg <= route.LegCount && leg <= MaxLegs; ++leg) {
    const size_t legLast = std::min<size_t>(legFirst + route.LegPointCounts[leg] - 1, route.RoutePointCount);
    // A leg of a single point has no step inside it, so its road file is not even opened.
    if (legLast > legFirst) {
      DosRecordFile<RoadRecord> roads(state.Dir, RegionFilesOf(state, route.LegRegions[leg]).RoadFile);
      for (size_t first = 0; first < roads.Count(); first += RoadFileBlock) {
        const std::vector<RoadRecord> block = roads.ReadRun(first, RoadFileBlock);
        for (size_t i = 0; i < block.size(); ++i) {
          const RoadRecord& r = block[i];
          for (size_t k = legFirst; k < legLast; ++k) {
            const LocalPoint a = route.RoutePoints[k], b = route.RoutePoints[k + 1];
            if ((r.From == a && r.To == b) || (r.From == b && r.To == a)) {
              // The search travelled the fastest of parallel roads (the first of equally fast).
              const uint8_t minutes = std::max<uint8_t>(RoadMinutes(r.Length, r.Class, state.SpeedTable), 1);
              if (roadOfStep[k] == 0 || minutes < stepMinutes[k]) {
                // Stored one higher than the file position, to leave 0 for no road: i = 2 in the
                // block starting at 500 gives 503, which WalkRoute reads as record 502.
                roadOfStep[k] = static_cast<uint16_t>(std::min<size_t>(first + i + 1, UINT16_MAX));
                stepMinutes[k] = minutes;
              }
              break;
            }
          }
        }
      }
    }
    legFirst += route.LegPointCounts[leg];
  }
  return roadOfStep;
}

// True when point k is the first of a leg after the first; region is written only then. With legs
// of 4 and 3 points, k = 5 is the boundary and region becomes LegRegions[2].
bool LegBoundary(const RouteTables& route, size_t k, uint8_t& region) {
  size_t sum = 0;
  for (size_t j = 1; j < route.LegCount && j < MaxLegs; ++j) {
    sum += route.LegPointCounts[j];
    if (k == sum + 1) {
      region = route.LegRegions[j + 1];
      return true;
    }
  }
  return false;
}

double StepMinutes(const DosState& state, double km, std::optional<uint8_t> roadClass) {
  // No class, a class beyond the table or a speed of 0 counts as 1 minute, which also avoids a
  // division by zero.
  if (!roadClass || *roadClass >= state.SpeedTable.size() || state.SpeedTable[*roadClass] == 0) return 1;
  // The speed is per hour, so 12.5 km at 50 take 12.5 / (50 / 60) = 15 minutes.
  return km / (state.SpeedTable[*roadClass] / 60.0);
}

RouteList DrawAndListRoute(DosProgram& program, uint16_t routePointCount) {
  RouteList list;
  MouseHide();
  SetViewPort(0, 0, MaxX, MaxY, true);
  SetTextStyle(TextFont::Default, 1);
  SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
  SetColor(program.Colours.UiColours.FieldTextColour);
  OutTextXY(10, 45, RouteListHeader(program.State.CurrentUiLanguage));
  WalkRoute(program, routePointCount, program.View.MapViewport, &list);
  SetColor(TotalColour);
  // PrintRouteList copies this line from the screen by position: y = 449 lies in its bands 56 and
  // 57, screen rows 448 to 463. Moving the text means changing those bands too.
  OutTextXY(10, MaxY - 30, RouteTotalText(program.State.CurrentUiLanguage, list.TotalMinutes, list.TotalKm));
  MouseShow();
  return list;
}

void DrawRoute(DosProgram& program, uint16_t n, const ViewportRectangle& viewport) {
  MouseHide();
  WalkRoute(program, n, viewport, nullptr);
  MouseShow();
}

int BuildRouteList(DosProgram& program, uint16_t routePointCount) {
  RouteList list = DrawAndListRoute(program, routePointCount);
  const int a = list.EntryCount;
  if (a == 0) return RouteListLeft;
  DosState& state = program.State;
  // Hidden for the whole loop; each MouseShow inside it is matched by a MouseHide, and the last
  // one stands at the end.
  MouseHide();
  ListScreen screen(program, list);
  const int r = std::min(PageRows, a);
  // f is the first entry on the page, c the selected one, a the last and r the rows in use. Every
  // key must keep 1 <= f <= c <= f + r - 1 <= a, since c - f + 1 is the row that gets drawn.
  int f = a > PageRows ? a - PageRows + 1 : 1;
  int c = a;
  program.Zoom.Depth = 0;
  // The walk has left the last page on the screen without a frame, so only row r, the last entry,
  // is drawn again as selected.
  screen.DrawEntry(c, r, true, true);
  // Reads f and c when called, so both must be changed first.
  const auto redraw = [&] { screen.DrawPage(f, a, 0, c); };
  // For a next entry already on the page: only two rows are drawn. The old row must be drawn
  // without its frame before c changes.
  const auto selectInPlace = [&](int next) {
    screen.DrawEntry(c, c - f + 1, false, true);
    c = next;
    screen.DrawEntry(c, c - f + 1, true, true);
  };
  int result = RouteListNewRoute;
  for (;;) {
    RedrawListKeyBar(state.CurrentUiLanguage, program.Colours.UiColours);
    const uint8_t key = ReadBrowseKey();
    if (key == KeyByte::Esc) {
      result = RouteListLeft;
      break;
    }
    if (key == KeyByte::Enter) break;
    switch (key) {
      case ScanCode::F5: {
        WorldPoint at;
        if (auto s = ReadEntrySettlement(state, list.Entries[static_cast<size_t>(c)], at)) {
          MouseShow();
          ShowInfoBox(program, 0, 0, MaxX / 2, MaxY / 2, *s, 1);
          MouseHide();
        }
        break;
      }
      case ScanCode::F1: ShowHelpText(program); break;
      case ScanCode::Home:
        if (c > 1) {
          f = c = 1;
          redraw();
        }
        break;
      case ScanCode::End:
        f = a - r + 1;
        c = a;
        redraw();
        break;
      case ScanCode::Up:
        if (c > 1) {
          if (c > f) {
            selectInPlace(c - 1);
          } else {
            --f;
            --c;
            redraw();
          }
        }
        break;
      case ScanCode::Down:
        if (c < a) {
          if (c - f + 1 < r) {
            selectInPlace(c + 1);
          } else {
            ++f;
            ++c;
            redraw();
          }
        }
        break;
      case ScanCode::PgUp:
        if (f - r + 1 > 0) {
          // Moves by r - 1 rows, so that one entry of the old page stays in view, and the
          // selection keeps its row.
          f = f - r + 1;
          c = std::max(1, c - r + 1);
          redraw();
        } else if (c != 1) {
          if (f != 1) {
            f = c = 1;
            redraw();
          } else {
            selectInPlace(1);
          }
        }
        break;
      case ScanCode::PgDn:
        if (f < a) {
          if (a - r + 1 > f) {
            f += r - 1;
            c += r - 1;
            // Past the end the page is pulled back to the last full one. With r = 8, a = 20, f =
            // 10 and c = 12, the step gives f = 17 and c = 19; 17 + 7 exceeds 20, so f becomes 13
            // and c 20.
            if (f + r - 1 > a) {
              f = a - r + 1;
              c = a;
            }
            c = std::min(c, a);
            redraw();
          } else if (c != a) {
            selectInPlace(a);
          }
        }
        break;
      case ScanCode::F8:
        if (PrepareToPrint(program, DosPrinter())) {
          RunPrint(program,
                   [&] { PrintRouteList(DosPrinter(), a, [&](int first) { screen.DrawPrintedPage(first); }); });
          // Printing draws its pages on the screen itself, without a frame and with the fields
          // shifted, so the browsed page is put back even after a failed print.
          redraw();
        }
        break;
      case ScanCode::F9:
        if (PrepareToPrint(program, DosPrinter())) {
          const ViewportRectangle& v = program.View.MapViewport;
          // The form feed belongs to the same print, so it is skipped when the map copy fails. No
          // redraw is needed, as the copy only reads pixels.
          RunPrint(program, [&] {
            PrintScreenHalf(DosPrinter(), v.Left, v.Top, v.Right, v.Bottom);
            PrintFormFeed(DosPrinter());
          });
        }
        break;
      case KeyByte::Tab: {
        // Highlight, called from the browser, sets CurrentRegion, so the region is kept here and
        // put back afterwards.
        const uint8_t region = state.CurrentRegion;
        MouseShow();
        MapBrowse(program, false, routePointCount, [&] {
          screen.ResetHighlight();  // the old place was drawn over by the zoom
          screen.Highlight(c);
        });
        MouseHide();
        state.CurrentRegion = region;
        screen.ResetHighlight();
        break;
      }
      default: break;
    }
  }
  // Gives the caller the whole screen again, since the list or the map may still be the viewport.
  SetViewPort(0, 0, MaxX, MaxY, true);
  MouseShow();
  return result;
}
