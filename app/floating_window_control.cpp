// The main window's side of its floating windows: made at the first activation, shown after
// it, reopened from their status-bar buttons, told about the route, freed at the close.
#include <QAction>

#include "app/floating_windows.h"
#include "app/main_form.h"

void TMainForm::CreateFloatingWindows() {
  ToolsForm = new TToolsForm(this, *services_.Cursor, services_.Screen->AvailableArea());
  ToolsForm->OnHidden = [this] { pnlTools->show(); };
  ToolsForm->Commands = {[this] { mnuNagyitClick(); },      [this] { mnuKicsinyitClick(); },
                         [this] { mnuUtModositClick(); },   [this] { mnuKozeppontClick(); },
                         [this] { mnuBeallitasokClick(); }, [this] { mnuKilepesClick(); }};
  ToolsForm->HideScaleList = [this] { lstSkala->hide(); };
  HolForm = new THolForm(this, MapControl, services_.Screen);
  HolForm->OnHidden = [this] { pnlHol->show(); };
  HolForm->OnActivated = [this] {
    SetCursor(CursorShape::Default);
    lstSkala->hide();
  };
  HolForm->RedrawMap = [this] { RedrawMapScreen(); };
  UtvonalForm = new TUtvonalForm(this);
  UtvonalForm->OnHidden = [this] { pnlUtvonal->show(); };
  UtvonalForm->ShowPlaceInfo = [this](int16_t point) {
    if (MapControl && point >= 0) MapControl->ShowPlaceInfo(static_cast<GlobalPoint>(point));
  };
  StatisztForm = new TStatisztForm(this);
  StatisztForm->OnHidden = [this] { pnlStatisztika->show(); };
  if (MapControl) MapControl->Display = HolForm;
}

void TMainForm::FreeFloatingWindows() {
  if (MapControl && MapControl->Display == HolForm) MapControl->Display = &MapControl->HeadlessDisplay;
  // The palette's exit button closes the main window from within its own click: the palette
  // goes once that click is over.
  if (ToolsForm) ToolsForm->deleteLater();
  ToolsForm = nullptr;
  delete HolForm;
  HolForm = nullptr;
  delete UtvonalForm;
  UtvonalForm = nullptr;
  delete StatisztForm;
  StatisztForm = nullptr;
}

void TMainForm::ShowFloatingWindowsAfterStart() {
  // The palette where it placed itself, the overview at the map's top-right corner.
  const QPoint corner = mapToGlobal(QPoint(0, 0));
  ToolsForm->show();
  HolForm->move(corner + QPoint(std::max(width() - HolForm->width() - 30, 0), 40));
  HolForm->show();
  HolForm->DrawRegions();
}

void TMainForm::imaToolsClick() {
  if (ToolsForm) ToolsForm->show();
  pnlTools->hide();
}

void TMainForm::imaHolClick() {
  if (HolForm) HolForm->show();
  pnlHol->hide();
}

void TMainForm::imaUtvonalClick() {
  if (UtvonalForm) UtvonalForm->show();
  pnlUtvonal->hide();
}

void TMainForm::imaStatisztikaClick() {
  if (StatisztForm) StatisztForm->show();
  pnlStatisztika->hide();
}

void TMainForm::ShowOverviewForSearch() {
  if (HolForm) HolForm->show();
  pnlHol->hide();
  repaint();
}

void TMainForm::ShowRoutePanels() {
  pnlUtvonal->show();
  pnlStatisztika->show();
}

void TMainForm::HideRoutePanels() {
  pnlStatisztika->hide();
  pnlUtvonal->hide();
  if (StatisztForm) StatisztForm->hide();
  if (UtvonalForm) UtvonalForm->hide();
}

void TMainForm::HideRouteDisplay() {
  for (const char* name : {"mnuRovid", "mnuGyors", "mnuOlcso", "mnuRovidebb", "mnuGyorsabb", "mnuOlcsobb"}) {
    QAction* item = Action(name);
    item->setEnabled(false);
    item->setChecked(false);
  }
  pnlUtvonal->hide();
  pnlStatisztika->hide();
  if (UtvonalForm) UtvonalForm->hide();
  if (StatisztForm) StatisztForm->hide();
}
