// The guard around the main window's commands: Qt must never see an exception leave one of its
// event handlers, so a command that fails tells the user so and the program goes on with the
// state the command left.
#include <exception>

#include "app/main_form.h"

namespace {

// In the interface language (code page 1250); 4 and unknown values read as Hungarian.
const char* CommandFailedText(int uiLanguage) {
  switch (uiLanguage) {
    case 0: return "Comanda nu a putut fi executata!";
    case 2: return "Der Befehl konnte nicht ausgef\xFChrt werden!";
    case 3: return "Pr\xEDkaz sa nepodarilo vykona\x9D!";
    default: return "A parancsot nem siker\xFClt v\xE9grehajtani!";
  }
}

}  // namespace

void TMainForm::RunCommand(const std::function<void()>& command) {
  try {
    command();
  } catch (...) {
    // The busy or hourglass cursor of the interrupted work must not stay.
    SetCursor(CursorShape::Default);
    services_.Messages->ShowMessage(MessageKind::Error, CommandFailedText(MapControl ? MapControl->UiLanguage : 1));
  }
}
