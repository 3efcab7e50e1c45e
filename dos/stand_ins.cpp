#include "dos/stand_ins.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "dos/dialogs.h"
#include "dos/dos_program.h"
#include "dos/info_box.h"
#include "dos/key_bars.h"
#include "dos/map_drawing.h"
#include "dos/mouse.h"
#include "engine/datafiles/point_record.h"
#include "engine/datafiles/settlement_record.h"
#include "platform/dos/console.h"
#include "platform/dos/keyboard.h"

namespace {

constexpr uint8_t NoKey = '#';

// The settlement nearest to the screen position (x, y) among the points of the enabled regions
// within 5000 MapUnits in X and Y, as the map browser chooses it. Sets CurrentRegion and
// CurrentPoint when one is found.
std::optional<SettlementRecord> NearestSettlement(DosProgram& program, int x, int y) {
  DosState& state = program.State;
  const WorldRectangle& w = program.View.WorldRect;
  const ViewportRectangle& v = program.View.MapViewport;
  if (v.Right == v.Left || v.Bottom == v.Top) return std::nullopt;
  const int64_t wx = int64_t{x - v.Left} * w.Width() / (v.Right - v.Left) + w.X1;
  const int64_t wy = int64_t{y - v.Top} * w.Height() / (v.Bottom - v.Top) + w.Y1;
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
      if (p.X == 0 || std::llabs(p.X - wx) >= best || std::llabs(p.Y - wy) >= best) continue;
      // Own points only: alias and plain references lie beyond the settlement file.
      if (p.SettlementRef == NoneWord || p.SettlementRef >= settlementCount) continue;
      best = static_cast<int64_t>(std::trunc(std::hypot(double(wy - p.Y), double(wx - p.X))));
      bestRegion = r;
      bestSettlement = p.SettlementRef;
      bestPoint = {p.X, p.Y};
    }
  }
  if (bestRegion == 0) return std::nullopt;
  state.CurrentRegion = static_cast<uint8_t>(bestRegion);
  program.View.CurrentPoint = bestPoint;
  const auto& files = state.RegionDescriptor[static_cast<size_t>(bestRegion)];
  return DosRecordFile<SettlementRecord>(state.Dir, files.SettlementFile).Read(bestSettlement);
}

}  // namespace

uint8_t MapBrowse(DosProgram& program, bool fullMode, uint16_t routePointCount, int /*selectedEntry*/) {
  DosState& state = program.State;
  const ViewportRectangle& v = program.View.MapViewport;
  MouseSetWindow(v.Left + 2, v.Right - 2, v.Top + 2, v.Bottom - 2);
  MouseShow();
  const KeyBar bar = routePointCount > 0 ? KeyBar::MapTab : KeyBar::Map;
  RedrawKeyBar(bar, state.CurrentUiLanguage, program.Colours.UiColours);
  std::optional<SettlementRecord> chosen;
  uint8_t key = NoKey;
  while (key != KeyByte::Esc && key != KeyByte::Enter) {
    int x = 0, y = 0;
    const uint16_t first = MouseGetState(x, y);
    for (uint16_t now = first; now == MouseButton::Left;) now = MouseGetState(x, y);
    key = NoKey;
    if (KeyPressed()) {
      key = ReadKey();
      if (key == 0) key = ReadKey();
    }
    if (key == KeyByte::Tab) break;
    if (key == ScanCode::F3 && fullMode && LanguageDialog(program)) {
      RedrawKeyBar(bar, state.CurrentUiLanguage, program.Colours.UiColours);
      DrawMap(state, program.View, program.Colours, 0);
    } else if (key == ScanCode::F7) {
      RegionDialog(program);
    } else if (key == ScanCode::F5 && chosen) {
      ShowInfoBox(program, v.Left, v.Top, v.Right, v.Bottom, *chosen, 2);
    }
    MoveMouseByArrowKey(key, x, y);
    if (first == MouseButton::Left || key == KeyByte::Space)
      if (auto found = NearestSettlement(program, x, y)) chosen = found;
  }
  return key == KeyByte::Esc ? BrowseLeft : BrowseRoute;
}
