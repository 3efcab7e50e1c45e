// The settings command (mnuBeallitasokClick): the settings dialog on a working copy of the live
// settings. After OK the copy is the live settings, the regions and name languages chosen take
// effect (names reloaded, regions newly shown loaded), and the overview and the map are drawn
// anew. Cancel changes nothing.
#include "app/settings_command.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "app/beallitas_form.h"
#include "app/main_form.h"
#include "app/settings_file_dialogs.h"
#include "engine/common.h"
#include "engine/lang_texts.h"
#include "engine/no_memory_error.h"
#include "mapview/hol_form.h"
#include "platform/win/cp1250_qstring.h"

namespace {

// As at the start-up, the box names no file: standard error tells which one failed and why.
void ReportLoadFailure(const std::string& cause) {
  std::fprintf(stderr, "ZOMA: regions not loaded: %s\n", cause.c_str());
}

std::string LoadFailureCause(const MapEngine& map) {
  return map.LoadError ? map.LoadError->what() : "not enough memory to load the regions";
}

bool AnyShown(const std::array<bool, RegionCount>& shown) {
  return std::any_of(shown.begin(), shown.end(), [](bool s) { return s; });
}

}  // namespace

RegionChoice RegionChoiceOf(const MapEngine& map) {
  RegionChoice choice;
  for (int r = 1; r <= RegionCount; ++r) {
    choice.Shown[static_cast<size_t>(r - 1)] = map.Region(r).Shown;
    choice.Language[static_cast<size_t>(r - 1)] = map.Region(r).CurrentLanguage;
  }
  return choice;
}

void TMainForm::mnuBeallitasokClick() {
  if (!Ready || !MapControl) return;
  try {
    const RegionChoice before = RegionChoiceOf(*MapControl);
    RegionChoice chosen = before;
    if (!RunSettingsDialog(*services_.Dialogs, *services_.Messages, MapControl->Settings, BeallitasMode::Full,
                           MapControl->UiLanguage, MapControl->DecimalSeparator,
                           SettingsFileDialogs(MapControl->UiLanguage), this, MapControl, &chosen))
      return;
    SettingsAccepted(before, chosen);
  } catch (const std::exception& error) {
    ReportLoadFailure(error.what());
    SetCursor(CursorShape::Default);
    services_.Messages->ShowMessage(MessageKind::Information, TxtNoMemory);
  }
}

void TMainForm::SettingsAccepted(const RegionChoice& before, const RegionChoice& chosen) {
  MapControl->SettingsChosen = true;
  MapControl->repaint();
  ApplyRegionChoice(before, chosen);
  // The City label font's face is the face of the Central European labels of the status bar.
  CeFontName = MapControl->Settings.LabelFont[0].Name;
  SetLabelFaces(true);
  RedrawMapScreen();
}

void TMainForm::ApplyRegionChoice(const RegionChoice& before, RegionChoice chosen) {
  MapEngine& map = *MapControl;
  for (int r = 1; r <= RegionCount; ++r) {
    uint8_t& language = chosen.Language[static_cast<size_t>(r - 1)];
    if (language < 1 || language > map.Region(r).LanguageCount) language = map.Region(r).CurrentLanguage;
  }
  // With every region unticked region 1 is shown, and chosen before the loading so that it is
  // loaded too: a region shown but not loaded would leave the map blank.
  if (!AnyShown(chosen.Shown)) chosen.Shown[0] = true;
  for (int r = 1; r <= RegionCount; ++r) map.Region(r).Shown = chosen.Shown[static_cast<size_t>(r - 1)];

  std::optional<std::string> failure;
  // Regions not shown keep their language; a loaded one takes its names in the new language,
  // and keeps the old language when they cannot be read.
  for (int r = 1; r <= RegionCount; ++r) {
    TOrszag& region = map.Region(r);
    const uint8_t language = chosen.Language[static_cast<size_t>(r - 1)];
    if (!region.Shown || language == region.CurrentLanguage) continue;
    const uint8_t old = region.CurrentLanguage;
    region.CurrentLanguage = language;
    if (region.Loaded && !map.ReloadNames(r)) {
      region.CurrentLanguage = old;
      failure = LoadFailureCause(map);
    }
  }
  try {
    if (!map.LoadAddedRegions()) failure = LoadFailureCause(map);
  } catch (const std::exception& error) {
    failure = error.what();  // the crossing file
  }
  if (failure) {
    // The gauges and the cursor as after a load; a region that did not load is not shown, and
    // when none is left the regions shown before stay.
    EndAddedRegionsLoad();
    SetCursor(CursorShape::Default);
    for (TOrszag& region : map.Regions)
      if (region.Shown && !region.Loaded) region.Shown = false;
    if (std::none_of(map.Regions.begin(), map.Regions.end(), [](const TOrszag& region) { return region.Shown; }))
      for (int r = 1; r <= RegionCount; ++r)
        map.Region(r).Shown = before.Shown[static_cast<size_t>(r - 1)] && map.Region(r).Loaded;
    ReportLoadFailure(*failure);
    services_.Messages->ShowMessage(MessageKind::Information, TxtNoMemory);
  }

  const RegionChoice after = RegionChoiceOf(map);
  if (after.Shown != before.Shown) {
    MapControl->repaint();
    map.ComputeOverview(true);
    if (HolForm) HolForm->DrawRegions();
  }
  // The route's names are in the languages it was computed in: any change of a region's
  // language drops it (a sum of the languages' masks would miss two regions trading theirs).
  if (after.Language != before.Language) map.ClearRoute();
}
