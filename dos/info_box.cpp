/*
 * Collects the details of one settlement from the data files of CurrentRegion and shows them in a
 * panel until a key is pressed. ShowInfoBox drives the rest: it fetches names, centre and county,
 * paints them over a saved piece of the screen and puts that piece back. A name is reached through
 * a language slot, which is found from a language letter and selects the name index held in
 * DosState.
 */
#include "dos/info_box.h"

#include <algorithm>
#include <cctype>

#include "dos/core/data_files_init.h"
#include "dos/core/dos_files.h"
#include "dos/dos_program.h"
#include "dos/mouse.h"
#include "dos/screen_areas.h"
#include "dos/screens/map_drawing.h"
#include "engine/datafiles/name_variant.h"
#include "platform/dos/console.h"
#include "platform/dos/graphics.h"

namespace {

constexpr int BoxHalfWidth = 90, BoxHalfHeight = 36;
const std::string BlankName(25, ' ');

// The first slot of the region whose letter is `letter`, the last slot when none is.
int SlotOfLetter(const RegionDescriptorRecord& region, char letter) {
  for (int s = 1; s <= region.LanguageCount; ++s)
    if (region.Slots[static_cast<size_t>(s)].LanguageLetter == letter) return s;
  return region.LanguageCount;
}

// The slot's index has to be selected before the read, which is handed state.SelectedNameIndex;
// the earlier selection is not put back here.
std::string NameOf(DosState& state, int region, int slot, uint16_t nameRecord) {
  SelectNameIndex(state, region, slot);
  return ReadNameRecord(state, state.SelectedNameIndex, nameRecord).Name;
}

}  // namespace

std::array<std::string, InfoBoxNames> SettlementNamesAllLanguages(DosState& state, const SettlementRecord& settlement) {
  std::array<std::string, InfoBoxNames> names;
  names.fill(BlankName);
  const int region = state.CurrentRegion;
  const RegionDescriptorRecord& files = state.RegionDescriptor.at(static_cast<size_t>(region));
  // With one name NameRef is the number of the name record itself; otherwise it is the first of
  // NameCount successive variant records. NameRef 100 with 3 names reads variants 100, 101 and 102
  // and leaves names[3] blank; a NameCount of 0 leaves all four blank.
  if (settlement.NameCount == 1) {
    names[0] = NameOf(state, region, SlotOfLetter(files, files.DefaultLetter), settlement.NameRef);
    return names;
  }
  DosRecordFile<NameVariant> variants(state.Dir, files.NameVariantFile);
  const size_t count = std::min<size_t>(settlement.NameCount, InfoBoxNames);
  for (size_t i = 0; i < count; ++i) {
    const NameVariant v = variants.Read(size_t{settlement.NameRef} + i);
    // The cast to unsigned char keeps toupper defined for letters above 127; a variant marked 'h'
    // is looked up as 'H'.
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(v.LanguageLetter)));
    names[i] = NameOf(state, region, SlotOfLetter(files, letter), v.NameIndex);
  }
  return names;
}

CountyRecord ReadCountyCode(const DosState& state, const SettlementRecord& settlement) {
  const auto& files = state.RegionDescriptor.at(state.CurrentRegion);
  DosRecordFile<CountyRecord> counties(state.Dir, files.CountyFile);
  // Record numbers count from 0: in a file of 40 counties 39 is the last one read, and 40 gives
  // the empty record.
  if (settlement.County >= counties.Count()) return {};
  return counties.Read(settlement.County);
}

std::optional<SettlementRecord> ReadAdminCentre(const DosState& state, const SettlementRecord& settlement) {
  // Both tests come before the settlement file is opened, so a town costs no file access.
  if (settlement.Class != 0 || settlement.AdminCentre >= AliasBase) return std::nullopt;
  const auto& files = state.RegionDescriptor.at(state.CurrentRegion);
  DosRecordFile<SettlementRecord> settlements(state.Dir, files.SettlementFile);
  if (settlement.AdminCentre >= settlements.Count()) return std::nullopt;
  return settlements.Read(settlement.AdminCentre);
}

void ShowInfoBox(DosProgram& program, int x1, int y1, int x2, int y2, const SettlementRecord& settlement,
                 int /*mode*/) {
  DosState& state = program.State;
  const UiColourTable& colours = program.Colours.UiColours;
  const int cx = (x2 - x1) / 2 + x1, cy = (y2 - y1) / 2 + y1;
  const int bx = cx - BoxHalfWidth, by = cy - BoxHalfHeight, bx2 = cx + BoxHalfWidth, by2 = cy + BoxHalfHeight;

  // Everything is read before anything is drawn, so a run-time error leaves no half-drawn box.
  const auto names = SettlementNamesAllLanguages(state, settlement);
  const auto centre = ReadAdminCentre(state, settlement);
  const std::string centreName = centre ? SettlementName(state, state.CurrentRegion, *centre) : std::string();
  const CountyRecord county = ReadCountyCode(state, settlement);

  SavedScreenRect under = SaveScreenRect(bx, by, bx2, by2);
  MouseHide();
  SetFillStyle(FillStyle::Solid, colours.PanelColour);
  Bar(bx, by, bx2, by2);
  const uint8_t keptColour = GetColor();
  SetColor(colours.FrameTextColour);
  // Box-relative, clipped to the box: a 25-letter name is wider than the box and must not run
  // onto the map beyond what is saved under it.
  SetViewPort(std::max(bx, 0), std::max(by, 0), std::min(bx2, MaxX), std::min(by2, MaxY), true);
  // The viewport cannot start left of or above the screen, so the offset makes up the difference:
  // bx = -10 gives ox = -10 and text at x = -5, still 5 pixels inside the box's own edge.
  const int ox = bx - std::max(bx, 0), oy = by - std::max(by, 0);
  for (size_t i = 0; i < names.size(); ++i) OutTextXY(ox + 5, oy + 5 + 10 * static_cast<int>(i), names[i]);
  OutTextXY(ox + 5, oy + 35, settlement.PostalCode);
  if (centre) OutTextXY(ox + 5, oy + 45, centreName);
  OutTextXY(ox + 5, oy + 55, county.Code);
  OutTextXY(ox + 65, oy + 55, settlement.AreaCode);
  SetViewPort(0, 0, MaxX, MaxY, true);

  if (ReadKey() == 0) ReadKey();
  SetColor(keptColour);
  MouseShow();
  RestoreScreenRect(bx, by, std::move(under));
}
