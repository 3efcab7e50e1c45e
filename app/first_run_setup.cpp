// The first run, when the configuration file is missing: the user picks the language, the first
// configuration file is written with it, the user picks the Central European font, and the
// program group with its one item becomes a launcher of the desktop. Nothing of it may stop
// the start-up: any failure is passed over in silence.
#include <QLabel>

#include "app/app_title.h"
#include "app/font_form.h"
#include "app/main_form.h"
#include "engine/common.h"

void TMainForm::FirstRunSetup() {
  try {
    const std::string executable = services_.ExecutablePath;
    MapControl->UiLanguage = 1;
    mnuNyelvClick();
    MapControl->WriteDefaultConfig();
    {
      TFontForm fontForm(this, MapControl->UiLanguage, services_.ChooseFont);
      services_.Dialogs->Run(fontForm);
    }
    SetLabelFaces(true);
    prgCsoport.programGroup = "ZOMA";
    if (executable.find(',') == std::string::npos) {
      // The item line: command line, item name.
      prgCsoport.SetProgramItems({executable + "," + ApplicationTitle});
      prgCsoport.InstallProgramGroup();
    } else {
      // The item line cannot carry a path with a comma (it would be split there): the same
      // commands, with the fields given whole.
      prgCsoport.SetProgramItems({});
      if (prgCsoport.OpenProgmanLink()) {
        prgCsoport.CreateProgramGroup(prgCsoport.programGroup);
        prgCsoport.AddProgramItem(executable, ApplicationTitle, "");
      }
      prgCsoport.CloseProgmanLink();
    }
  } catch (...) {
  }
}
