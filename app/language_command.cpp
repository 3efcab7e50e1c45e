// The language command: the user-interface language dialog, the help file of the language and
// the texts of every window, applied when the choice differs from the language in use.
#include "app/main_form.h"
#include "app/nyelv_form.h"
#include "engine/lang_texts.h"

namespace {

const char* HelpFileOf(int uiLanguage) {
  switch (uiLanguage) {
    case 0: return "Zoma_RO.HLP";
    case 1: return "Zoma_Ma.HLP";
    default: return "Zoma_NE.HLP";
  }
}

}  // namespace

void TMainForm::mnuNyelvClick() {
  TNyelvForm form(this);
  form.SetItemIndex(MapControl->UiLanguage);
  const bool accepted = services_.Dialogs->Run(form) == QDialog::Accepted;
  const int item = form.ItemIndex();
  if (accepted && item >= 0 && item != MapControl->UiLanguage) {
    MapControl->UiLanguage = item;
    MapControl->HelpFile = HelpFileOf(item);
    ApplyLanguage(item, MapControl->Regions, *this);
  }
  // Qt's own texts follow the language in use also when it stays (the first run presets the
  // language before any switch), for the platform dialogs that come next.
  qtTranslations_.Use(MapControl->UiLanguage);
}
