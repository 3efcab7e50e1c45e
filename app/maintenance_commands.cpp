// The maintenance items of the map's pop-up menu (crossing, coordinates, road type,
// settlement, alias point), visible in the maintenance mode only. Their editing tools are not
// in this version: each item says so in the current language and changes nothing.
#include "app/main_form.h"

namespace {

std::string ToolNotAvailableMessage(int uiLanguage) {
  switch (uiLanguage) {
    case 0: return "Aceasta unealta nu este inca disponibila.";
    case 2:
      return "Dieses Werkzeug ist noch nicht verf\xFC"
             "gbar.";
    case 3:
      return "Tento n\xE1stroj zatia\xBE nie je k dispoz\xED"
             "cii.";
    default: return "Ez az eszk\xF6z m\xE9g nem haszn\xE1lhat\xF3.";
  }
}

}  // namespace

void TMainForm::ShowToolNotAvailable() {
  services_.Messages->ShowMessage(MessageKind::Information,
                                  ToolNotAvailableMessage(MapControl ? MapControl->UiLanguage : 1));
}

void TMainForm::mnuAtkelClick() { ShowToolNotAvailable(); }
void TMainForm::Modosit() { ShowToolNotAvailable(); }
void TMainForm::mnuUttipusClick() { ShowToolNotAvailable(); }
void TMainForm::mnuTekepClick() { ShowToolNotAvailable(); }
void TMainForm::mnuSpecKerClick() { ShowToolNotAvailable(); }
