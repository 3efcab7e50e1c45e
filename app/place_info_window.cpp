// The main window's side of the map's settlement information: the information window made for
// one settlement, run modally and freed; a file error that ended the information in an error box.
#include "app/info_form.h"
#include "app/main_form.h"
#include "platform/win/cp1250_qstring.h"

void TMainForm::ShowPlaceInfoWindow(const std::string& caption, const std::vector<std::string>& lines) {
  TInfoForm form(this);
  form.setWindowTitle(Cp1250ToQString(caption));
  form.SetLines(lines);
  services_.Dialogs->Run(form);
}

void TMainForm::ShowPlaceInfoError(const std::string& text) {
  services_.Messages->ShowMessage(MessageKind::Error, text);
}
