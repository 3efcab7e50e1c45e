#include "dos/map_browser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "dos/core/dos_run_error.h"
#include "dos/dialogs.h"
#include "dos/dos_program.h"
#include "dos/help_window.h"
#include "dos/info_box.h"
#include "dos/mouse.h"
#include "dos/name_entry.h"
#include "dos/printing.h"
#include "dos/route_list.h"
#include "dos/scratch_screen.h"
#include "dos/screen_areas.h"
#include "dos/screens/key_bars.h"
#include "dos/screens/map_drawing.h"
#include "dos/ui_texts.h"
#include "engine/datafiles/point_record.h"
#include "platform/dos/console.h"
#include "platform/dos/framebuffer.h"
#include "platform/dos/graphics.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/scratch_dir.h"

namespace {

constexpr uint8_t NoKey = '#';
constexpr uint8_t MarkerOutline = 15, MarkerFill = 12, LabelColour = 14;
constexpr int MarkerRadius = 2;
constexpr size_t SearchNameLength = 25;
constexpr int SearchRow = 2;

const ByUiLanguage<std::string_view> SearchPrompts = {
    "", "Localitate: ", "Telep\x81l\x82s : ", "Ortschaft : ", "Usadlost': "};

// The four panels the name search draws over, in the order they are saved.
constexpr std::array<ScreenRect, 4> SearchPanels = {ListBoxRect, StatusLineRect, AccentKeyboardRect,
                                                    InputRowRect(SearchRow)};

int32_t Widen(int16_t v) { return v; }

// A point on the edge counts as outside, so a view that merely touches a settlement is not taken
// as showing it.
bool StrictlyInside(const WorldRectangle& r, int32_t x, int32_t y) {
  return r.X1 < x && x < r.X2 && r.Y1 < y && y < r.Y2;
}

// The world point under screen position (x, y) of the viewport, 32-bit arithmetic kept in 16
// bits as the stack keeps the views.
WorldPoint WorldUnder(const WorldRectangle& w, const ViewportRectangle& v, int x, int y) {
  // A view from 0 to 1000 on a viewport from 10 to 210 gives for x = 60 the value 50 * 1000 / 200
  // + 0 = 250. A viewport without width or height would divide by zero, so that axis yields the
  // view's first edge.
  const int64_t dx = v.Right - v.Left, dy = v.Bottom - v.Top;
  const int64_t wx = dx == 0 ? w.X1 : int64_t{x - v.Left} * w.Width() / dx + w.X1;
  const int64_t wy = dy == 0 ? w.Y1 : int64_t{y - v.Top} * w.Height() / dy + w.Y1;
  return {Widen(static_cast<int16_t>(wx)), Widen(static_cast<int16_t>(wy))};
}

// The margin leaves room for the dot: at Left + 3 its radius of 2 reaches Left + 1, still inside
// the viewport.
bool InsideShrunk(const ViewportRectangle& v, ScreenPoint p) {
  return v.Left + 2 < p.X && p.X < v.Right - 2 && v.Top + 2 < p.Y && p.Y < v.Bottom - 2;
}

void LimitMouse(const ViewportRectangle& v) { MouseSetWindow(v.Left + 2, v.Right - 2, v.Top + 2, v.Bottom - 2); }

// The chosen settlement's dot and name, with the map under the name box kept to take it off.
class ChosenMark {
 public:
  explicit ChosenMark(DosProgram& program) : program_(program) {}

  // Tells of marks drawn, not of saved pixels: after Discard the mark still counts as shown until
  // Forget or Remove.
  bool Shown() const { return shown_ > 0; }
  const std::string& Name() const { return name_; }

  void SetName(std::string name) { name_ = std::move(name); }
  void ClearName() { SetName({}); }

  // Takes the label off the map (the saved map goes back).
  void Remove() {
    // The corner is still the one from the MarkAt that saved the pixels. With nothing saved the
    // screen stays untouched and only the count goes to 0.
    if (saved_) RestoreScreenRect(boxX_, boxY_, std::move(*saved_));
    saved_.reset();
    shown_ = 0;
  }
  // The map under the label is drawn over: the saved rectangle is dropped.
  void Discard() { saved_.reset(); }
  bool Saved() const { return saved_.has_value(); }
  // For a label that a redrawing of the map wipes out; neither the screen nor the saved pixels are
  // touched.
  void Forget() { shown_ = 0; }

  // Worked out from the view at the time of the call, so after a zoom it gives the settlement's
  // new place on the screen.
  ScreenPoint MarkerOfCurrentPoint() const {
    const WorldView& view = program_.View;
    return WorldToScreen(view.CurrentPoint.X, view.CurrentPoint.Y, view.WorldRect, view.MapViewport);
  }

  // Call Remove or Discard first: the saving here replaces the older pixels, and a label still on
  // the screen could then no longer be taken off.
  void MarkAt(ScreenPoint at) {
    const ViewportRectangle& v = program_.View.MapViewport;
    marker_ = at;
    // The saved box covers the dot and the label wherever the label goes (above the dot near
    // the bottom edge, moved left near the right edge), so that taking it off leaves nothing.
    const LabelBounds label = PlaceLabel(at.X + 2, at.Y + 1, v.Right, v.Bottom, name_);
    // With the dot at x = 100 the box starts at 97, or at the label's left edge if that is
    // smaller.
    boxX_ = std::min<int>(at.X - MarkerRadius - 1, label.X1);
    boxY_ = std::min<int>(at.Y - MarkerRadius - 1, label.Y1);
    const int boxRight = std::max<int>(at.X + MarkerRadius + 1, label.X2);
    const int boxBottom = std::max<int>(at.Y + MarkerRadius + 1, label.Y2);
    // Saved before anything is drawn, or the dot and the label would come back as part of the map.
    saved_ = SaveScreenRect(boxX_, boxY_, boxRight, boxBottom);
    SetViewPort(0, 0, MaxX, MaxY, true);
    SetColor(MarkerOutline);
    SetFillStyle(FillStyle::Solid, MarkerFill);
    FillEllipse(at.X, at.Y, MarkerRadius, MarkerRadius);
    SetColor(LabelColour);
    DrawLabel(at.X + 2, at.Y + 1, v.Right, v.Bottom, name_);
    ++shown_;
  }
  // Uses the last screen position, not the world point, so it is right only while the view is
  // unchanged.
  void MarkAgain() { MarkAt(marker_); }

 private:
  DosProgram& program_;
  std::string name_;
  int boxX_ = 0, boxY_ = 0;
  ScreenPoint marker_;
  std::optional<SavedScreenRect> saved_;
  int shown_ = 0;
};

}  // namespace

// A full stack is left as it is and false returned, which makes '+' do nothing. The sides are kept
// in 16 bits each.
bool PushView(ZoomStack& stack, const WorldRectangle& rect) {
  if (stack.Depth >= ZoomStackPlaces) return false;
  stack.Views[stack.Depth] = {static_cast<int16_t>(rect.X1), static_cast<int16_t>(rect.Y1),
                              static_cast<int16_t>(rect.X2), static_cast<int16_t>(rect.Y2)};
  ++stack.Depth;
  return true;
}

// On an empty stack rect keeps its value, so a caller can pass the shown view itself.
bool PopView(ZoomStack& stack, WorldRectangle& rect) {
  if (stack.Depth == 0) return false;
  if (stack.Depth > ZoomStackPlaces) stack.Depth = ZoomStackPlaces;  // never read beyond the stack
  const auto& top = stack.Views[--stack.Depth];
  const WorldRectangle popped{Widen(top[0]), Widen(top[1]), Widen(top[2]), Widen(top[3])};
  // A view that would invert (or has no area) is never shown: the whole frame instead.
  rect = popped.X1 < popped.X2 && popped.Y1 < popped.Y2 ? popped : WorldRectangle{};
  return true;
}

// Views that do not show the point are dropped for good on the way; if none shows it, the stack
// ends empty.
void PopViewUntilVisible(ZoomStack& stack, WorldRectangle& rect, int32_t x, int32_t y) {
  while (PopView(stack, rect))
    if (StrictlyInside(rect, x, y)) {
      PushView(stack, rect);
      return;
    }
  rect = WorldRectangle{};
}

// The new view has about half the sides of the old one, around the point under the mouse. Nothing
// is returned once either side is down to SmallestZoomSide, which limits how far the zoom goes.
std::optional<WorldRectangle> ZoomedView(const WorldRectangle& rect, const ViewportRectangle& v, int mouseX,
                                         int mouseY) {
  const int32_t w = rect.Width(), h = rect.Height();
  if (w <= SmallestZoomSide || h <= SmallestZoomSide) return std::nullopt;
  const WorldPoint c = WorldUnder(rect, v, mouseX, mouseY);
  const int32_t qx = w / 4, qy = h / 4;
  // Half the side around the centre along one axis, pushed back inside 0..limit.
  auto span = [](int32_t centre, int32_t quarter, int32_t limit, int32_t& low, int32_t& high) {
    // With a limit of 10000 and a quarter of 1000, centre 500 gives 0..2000, centre 5000 gives
    // 4000..6000 and centre 9500 gives 8000..10000: the size stays the same at the edges.
    low = centre - quarter;
    if (low < 0) {
      low = 0;
      high = 2 * quarter;
      return;
    }
    high = centre + quarter;
    if (high > limit) {
      high = limit;
      low = limit - 2 * quarter;
    }
  };
  WorldRectangle r;
  span(c.X, qx, WorldFrameWidth, r.X1, r.X2);
  span(c.Y, qy, WorldFrameHeight, r.Y1, r.Y2);
  return r;
}

// Scans the point files of the enabled regions, and sets CurrentRegion and CurrentPoint to match
// the settlement it returns. A caller that turns the result down has to put both back itself.
std::optional<SettlementRecord> NearestSettlement(DosProgram& program, int x, int y) {
  DosState& state = program.State;
  const ViewportRectangle& v = program.View.MapViewport;
  if (v.Right == v.Left || v.Bottom == v.Top) return std::nullopt;
  const WorldPoint under = WorldUnder(program.View.WorldRect, v, x, y);
  const int64_t wx = under.X, wy = under.Y;
  // The first point taken must lie less than 5000 world units away on each axis; later ones are
  // held against the distance of the one taken last.
  int64_t best = 5000;
  int bestRegion = 0;
  uint16_t bestSettlement = 0;
  WorldPoint bestPoint;
  for (int r = 1; r <= DosRegionCount; ++r) {
    if (state.RegionEnabled[static_cast<size_t>(r)] == 0) continue;
    const RegionDescriptorRecord& files = state.RegionDescriptor[static_cast<size_t>(r)];
    DosRecordFile<PointRecord> pointFile(state.Dir, files.PointFile);
    const size_t settlementCount = DosRecordCount<SettlementRecord>(state.Dir, files.SettlementFile);
    const size_t n = pointFile.Count();
    if (n == 0) continue;
    for (const PointRecord& p : pointFile.ReadRun(0, n)) {
      // An X of 0 is passed over as no point; the name search does the same.
      if (p.X == 0 || std::llabs(p.X - wx) >= best || std::llabs(p.Y - wy) >= best) continue;
      // Own points only: alias and plain references lie beyond the settlement file, and a
      // reference beyond it in a damaged file must not be read.
      if (p.SettlementRef == NoneWord || p.SettlementRef >= settlementCount) continue;
      best = static_cast<int64_t>(std::trunc(std::hypot(double(wy - p.Y), double(wx - p.X))));
      bestRegion = r;
      bestSettlement = p.SettlementRef;
      bestPoint = {p.X, p.Y};
    }
  }
  if (bestRegion == 0) return std::nullopt;
  // Written only after the whole scan, so a search without a result leaves the region and the
  // point alone.
  state.CurrentRegion = static_cast<uint8_t>(bestRegion);
  program.View.CurrentPoint = bestPoint;
  const auto& files = state.RegionDescriptor[static_cast<size_t>(bestRegion)];
  return DosRecordFile<SettlementRecord>(state.Dir, files.SettlementFile).Read(bestSettlement);
}

void SaveSearchPanels() {
  SavedPixelWriter writer(PanelScratchFile, PanelBlockRecords);
  const auto append = [&writer](const ScreenRect& r) { writer.Append(r.X1, r.Y1, r.X2, r.Y2); };
  ViewListBox(false);
  append(SearchPanels[0]);
  ViewStatusLine(false);
  append(SearchPanels[1]);
  ViewAccentKeyboard(false);
  append(SearchPanels[2]);
  ViewInputRow(SearchRow, false);
  append(SearchPanels[3]);
  writer.Finish();
}

void RestoreSearchPanels() {
  // Clearing to 0 (not to the kernel's background colour) so that the panels come back exactly.
  SetViewPort(0, 0, MaxX, MaxY, true);
  SetFillStyle(FillStyle::Solid, 0);
  for (const ScreenRect& r : SearchPanels) Bar(r.X1, r.Y1, r.X2, r.Y2);
  const std::filesystem::path path = ScratchFilePath(PanelScratchFile);
  {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DosRunError(DosRunErrorCode::FileNotFound, std::string(PanelScratchFile));
    std::vector<uint8_t> bytes(PanelBlockRecords * SavedPixel::Size);
    for (;;) {
      // Blocks are read until one comes short. A file of exactly full blocks ends with a read of 0
      // bytes, which passes the record check and draws nothing.
      in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      const auto got = static_cast<size_t>(in.gcount());
      if (got % SavedPixel::Size != 0) throw DosRunError(DosRunErrorCode::ReadFailed, std::string(PanelScratchFile));
      for (size_t i = 0; i < got; i += SavedPixel::Size) {
        const SavedPixel p =
            SavedPixel::Decode(std::span<const uint8_t, SavedPixel::Size>(bytes.data() + i, SavedPixel::Size));
        // Only inside the panels: a damaged file cannot draw over the map.
        for (const ScreenRect& r : SearchPanels)
          if (p.X >= r.X1 && p.X <= r.X2 && p.Y >= r.Y1 && p.Y <= r.Y2) {
            PutPixel(p.X, p.Y, p.Colour);
            break;
          }
      }
      if (got < bytes.size()) break;
    }
  }
  // The stream was closed at the end of its block, since some systems refuse to delete an open
  // file. A failed removal is passed over; the next save truncates the file anyway.
  std::error_code error;
  std::filesystem::remove(path, error);
}

uint8_t MapBrowse(DosProgram& program, bool fullMode, uint16_t routePointCount,
                  const std::function<void()>& highlightSelectedEntry) {
  DosState& state = program.State;
  WorldView& view = program.View;
  const ViewportRectangle& v = view.MapViewport;
  LimitMouse(v);
  MouseShow();
  const KeyBar bar = routePointCount > 0 ? KeyBar::MapTab : KeyBar::Map;
  RedrawKeyBar(bar, state.CurrentUiLanguage, program.Colours.UiColours);
  ChosenMark mark(program);
  // The chosen settlement with its region: a record number means nothing without its region.
  struct ChosenSettlement {
    SettlementRecord Record;
    uint8_t Region;
  };
  std::optional<ChosenSettlement> chosen;
  int mouseX = 0, mouseY = 0;

  const auto redrawAfterZoom = [&] {
    const WorldPoint kept = view.CurrentPoint;
    const uint8_t keptRegion = state.CurrentRegion;
    MouseHide();
    DrawMap(state, view, program.Colours, 0);
    if (routePointCount > 0) {
      DrawRoute(program, routePointCount, v);
      // The route drew every marker plain: the selected entry's stands out again.
      if (highlightSelectedEntry) highlightSelectedEntry();
    }
    view.CurrentPoint = kept;
    state.CurrentRegion = keptRegion;
    // The chosen settlement's mark comes back whenever its point is in view again, also after
    // a zoom that had taken it out.
    if (chosen && !mark.Name().empty()) {
      const ScreenPoint at = mark.MarkerOfCurrentPoint();
      mark.Forget();
      if (InsideShrunk(v, at)) mark.MarkAt(at);
    }
    MouseShow();
  };

  const auto nameSearch = [&] {
    MouseHide();
    SetViewPort(0, 0, MaxX, MaxY, true);
    SaveSearchPanels();
    MouseShow();
    const NameEntryResult entry =
        NameEntry(program, NameEntryWithoutLanguage, SearchPrompts[UiLanguageIndex(state.CurrentUiLanguage)],
                  SearchNameLength, SearchRow);
    WorldPoint at;
    std::optional<SettlementRecord> found;
    if (entry.Settlement != -1 && entry.FoundRegion >= 1 && entry.FoundRegion <= DosRegionCount) {
      const auto& files = state.RegionDescriptor[entry.FoundRegion];
      found = DosRecordFile<SettlementRecord>(state.Dir, files.SettlementFile).Read(size_t(entry.Settlement));
      DosRecordFile<PointRecord> points(state.Dir, files.PointFile);
      if (found->PointIndex < points.Count()) {
        const PointRecord p = points.Read(found->PointIndex);
        at = {p.X, p.Y};
      }
    }
    MouseHide();
    if (entry.Flag != EntryLeft && found && at.X != 0) {
      state.CurrentRegion = entry.FoundRegion;
      if (StrictlyInside(view.WorldRect, at.X, at.Y)) {
        RestoreSearchPanels();
      } else {
        mark.Forget();
        mark.Discard();
        PopViewUntilVisible(program.Zoom, view.WorldRect, at.X, at.Y);
        DrawMap(state, view, program.Colours, 0);
      }
      view.CurrentPoint = at;
      chosen = ChosenSettlement{*found, state.CurrentRegion};
      mark.Remove();
      mark.SetName(SettlementName(state, state.CurrentRegion, *found));
      mark.MarkAt(mark.MarkerOfCurrentPoint());
    } else {
      RestoreSearchPanels();
    }
    // The entry drew its own key bar: the map's keys again.
    RedrawKeyBar(bar, state.CurrentUiLanguage, program.Colours.UiColours);
    MouseShow();
    LimitMouse(v);
  };

  uint8_t key = NoKey;
  while (key != KeyByte::Esc && key != KeyByte::Enter) {
    const uint16_t first = MouseGetState(mouseX, mouseY);
    for (uint16_t now = first; now == MouseButton::Left;) now = MouseGetState(mouseX, mouseY);
    key = NoKey;
    if (KeyPressed()) {
      key = ReadKey();
      if (key == 0) key = ReadKey();
    }
    if (key == KeyByte::Tab) break;
    if (key == ScanCode::F3 && fullMode) {
      if (LanguageDialog(program)) {
        RedrawKeyBar(bar, state.CurrentUiLanguage, program.Colours.UiColours);
        DrawMap(state, view, program.Colours, 0);
        // The name in the new language, also for a mark out of view that a zoom brings back.
        if (chosen && !mark.Name().empty()) {
          mark.SetName(SettlementName(state, chosen->Region, chosen->Record));
          if (mark.Shown() && mark.Saved()) {
            mark.Discard();
            mark.Forget();
            if (!mark.Name().empty()) mark.MarkAgain();
          }
        }
      }
    } else if (key == ScanCode::F9) {
      // A hard copy of the map: the whole viewport in full mode, the map half beside a route.
      PrinterPort& printer = DosPrinter();
      if (PrepareToPrint(program, printer)) {
        MouseHide();
        RunPrint(program, [&] {
          if (fullMode)
            PrintScreenFull(printer, v.Left, v.Top, v.Right, v.Bottom);
          else
            PrintScreenHalf(printer, MaxX / 2 - 3, 10, MaxX - 10, MaxY - 10);
        });
        MouseShow();
      }
    } else if (key == ScanCode::F1) {
      ShowHelpText(program);
    } else if (key == ScanCode::F7) {
      if (RegionDialog(program)) {  // the map drawn again, without the route
        if (routePointCount > 0) {
          const uint8_t keptRegion = state.CurrentRegion;
          MouseHide();
          DrawRoute(program, routePointCount, v);
          // As after a zoom: the selected entry's marker stands out again.
          if (highlightSelectedEntry) highlightSelectedEntry();
          state.CurrentRegion = keptRegion;
          MouseShow();
        }
        mark.Discard();
        mark.Forget();
        mark.ClearName();
      }
    } else if (key == '+') {
      if (const auto zoomed = ZoomedView(view.WorldRect, v, mouseX, mouseY);
          zoomed && PushView(program.Zoom, view.WorldRect)) {
        view.WorldRect = *zoomed;
        MouseSetPos((v.Right - v.Left) / 2 + v.Left, (v.Bottom - v.Top) / 2 + v.Top);
        mark.Discard();
        redrawAfterZoom();
      }
    } else if (key == '-') {
      if (PopView(program.Zoom, view.WorldRect)) {
        mark.Discard();
        redrawAfterZoom();
      }
    } else if (key == ScanCode::F5) {
      if (chosen) {
        state.CurrentRegion = chosen->Region;
        ShowInfoBox(program, v.Left, v.Top, v.Right, v.Bottom, chosen->Record, 2);
      }
    } else if (key == ScanCode::F6 && fullMode) {
      nameSearch();
    }
    MoveMouseByArrowKey(key, mouseX, mouseY);
    if (first == MouseButton::Left || key == KeyByte::Space) {
      const uint8_t regionBefore = state.CurrentRegion;
      const WorldPoint pointBefore = view.CurrentPoint;
      if (auto found = NearestSettlement(program, mouseX, mouseY)) {
        const ScreenPoint at = mark.MarkerOfCurrentPoint();
        if (!InsideShrunk(v, at)) {  // out of view: nothing is chosen, the last choice stays
          state.CurrentRegion = regionBefore;
          view.CurrentPoint = pointBefore;
        } else {
          chosen = ChosenSettlement{*found, state.CurrentRegion};
          MouseHide();
          mark.Remove();
          mark.SetName(SettlementName(state, state.CurrentRegion, *found));
          if (!mark.Name().empty()) mark.MarkAt(at);
          MouseShow();
        }
      }
    }
  }
  // However the browse is left, the map keeps no mark of it (the route list beside it, the
  // route entry or the end of the program come next).
  MouseHide();
  mark.Remove();
  MouseShow();
  return key == KeyByte::Esc ? BrowseLeft : BrowseRoute;
}
