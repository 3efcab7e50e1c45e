// The main window's side of the map's mouse: the distance read-out, the scale list, the route
// criteria.
#include <QAction>
#include <QLabel>
#include <QListWidget>

#include "app/main_form.h"
#include "platform/win/cp1250_qstring.h"

void TMainForm::ShowMapDistance(const std::string& text) { lblXY->setText(Cp1250ToQString(text)); }

void TMainForm::HideScaleList() { lstSkala->hide(); }

void TMainForm::EnableRouteCriteria() {
  for (const char* name : {"mnuRovid", "mnuGyors", "mnuOlcso", "mnuRovidebb", "mnuGyorsabb", "mnuOlcsobb"})
    if (QAction* item = Action(name)) item->setEnabled(true);
}
