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
  if (services_.Dialogs->Run(form) != QDialog::Accepted) return;
  const int item = form.ItemIndex();
  if (item < 0 || item == MapControl->UiLanguage) return;
  MapControl->UiLanguage = item;
  MapControl->HelpFile = HelpFileOf(item);
  ApplyLanguage(item, MapControl->Regions, *this);
}
