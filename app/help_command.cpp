// The help command (F1, the help menu's contents item): the program's own help in Hungarian;
// the other languages have no help text of their own and say so in an information box.
#include "app/help_viewer.h"
#include "app/main_form.h"

void TMainForm::mnuTartalomClick() {
  if (!MapControl) return;
  switch (MapControl->UiLanguage) {
    case 0: services_.Messages->ShowMessage(MessageKind::Information, "Va veni..."); break;
    case 1: HelpViewerOf(*this).ShowContents(); break;
    case 2:
    case 3: services_.Messages->ShowMessage(MessageKind::Information, "Kommt bald!"); break;
    default: break;  // a language without help, not even a notice
  }
}
