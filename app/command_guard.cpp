// The guard around the main window's commands: Qt must never see an exception leave one of its
// event handlers, so a command that fails tells the user so and the program goes on with the
// state the command left.
#include <exception>

#include "app/language_table.h"
#include "app/main_form.h"
#include "engine/datafiles/cp1250_unicode.h"

namespace {

// By interface language; 4 and unknown values read as Hungarian.
constexpr LanguageTable CommandFailedTexts = {
    "Comanda nu a putut fi executata!", "A parancsot nem sikerült végrehajtani!",
    "Der Befehl konnte nicht ausgeführt werden!", "Príkaz sa nepodarilo vykonať!"};

}  // namespace

void TMainForm::RunCommand(const std::function<void()>& command) {
  try {
    command();
  } catch (...) {
    // The busy or hourglass cursor of the interrupted work must not stay.
    SetCursor(CursorShape::Default);
    services_.Messages->ShowMessage(MessageKind::Error,
                                    Utf8ToCp1250(TextFor(CommandFailedTexts, MapControl ? MapControl->UiLanguage : 1)));
  }
}
