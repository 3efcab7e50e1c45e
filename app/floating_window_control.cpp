// The main window's side of its floating windows: made at the first activation, shown after
// it, reopened from their status-bar buttons, told about the route, freed at the close.
#include <QAction>
#include <QMenuBar>
#include <QScrollArea>
#include <QStyle>
#include <QWindow>
#include <vector>

#include "app/floating_window_placement.h"
#include "app/main_form.h"
#include "app/statiszt_form.h"
#include "app/tools_form.h"
#include "app/utvonal_form.h"
#include "mapview/hol_form.h"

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

namespace {

QRect GlobalRect(const QWidget* w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }

// A floating window's frame at its present place. A window the window manager has not framed
// yet is taken to get the main window's frame margins (one manager frames them alike).
QRect FrameAt(const QWidget* window, QPoint at, const QMargins& estimate) {
  const QWindow* handle = window->windowHandle();
  const QMargins margins = handle && !handle->frameMargins().isNull() ? handle->frameMargins() : estimate;
  return {at, window->size().grownBy(margins)};
}

}  // namespace

void TMainForm::PlaceFloatingWindows() {
  const QRect available = services_.Screen->AvailableArea();
  const QRect frame = frameGeometry();
  const QMargins margins = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  // What the floating windows must leave free: the title bar with the menu bar, the status bar,
  // the strips of the map's scroll bars (whether shown at this scale or not) and the scale list
  // where it opens; each window then keeps clear of those placed before it.
  std::vector<QRect> keepClear;
  const QRect menu = GlobalRect(MnuMain);
  keepClear.emplace_back(QPoint(frame.left(), frame.top()), QPoint(frame.right(), menu.bottom()));
  const QRect status = GlobalRect(pnlInfo);
  keepClear.emplace_back(QPoint(frame.left(), status.top()), QPoint(frame.right(), frame.bottom()));
  const QRect map = GlobalRect(scrollBox);
  const int bar =
      scrollBox->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollBox) + scrollBox->frameWidth();
  keepClear.emplace_back(QPoint(map.right() + 1 - bar, map.top()), QPoint(frame.right(), map.bottom()));
  keepClear.emplace_back(QPoint(map.left(), map.bottom() + 1 - bar), map.bottomRight());
  if (lstSkala->count() > 0) {
    // Where the scale list opens: at the left edge, just above the status bar.
    const QWidget* body = lstSkala->parentWidget();
    keepClear.emplace_back(body->mapToGlobal(QPoint(0, body->height() - pnlInfo->height() - lstSkala->height())),
                           lstSkala->size());
  }

  // The overview and the palette where they placed themselves (the screen's top right, the
  // palette lower); the route list at the bottom right, the statistics at the bottom left.
  const auto bottomRight = [&](const QWidget* w) {
    const QRect f = FrameAt(w, {}, margins);
    return QPoint(available.right() + 1 - f.width() - 5, available.bottom() + 1 - f.height());
  };
  const auto bottomLeft = [&](const QWidget* w) {
    return QPoint(available.left() + 5, available.bottom() + 1 - FrameAt(w, {}, margins).height());
  };
  const std::pair<QWidget*, QPoint> windows[] = {{HolForm, HolForm->pos()},
                                                 {ToolsForm, ToolsForm->pos()},
                                                 {UtvonalForm, bottomRight(UtvonalForm)},
                                                 {StatisztForm, bottomLeft(StatisztForm)}};
  for (const auto& [window, wanted] : windows) {
    const QRect placed = PlaceFloatingFrame(FrameAt(window, wanted, margins), available, keepClear);
    window->move(placed.topLeft());  // a window's position is that of its frame
    keepClear.push_back(placed);
  }
}

void TMainForm::ShowFloatingWindowsAfterStart() {
  PlaceFloatingWindows();
  ToolsForm->show();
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
