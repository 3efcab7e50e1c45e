// The route menu and its pop-up twins: a new route or the current one changed through the
// waypoints dialog, clearing the route, the three pick modes for the next map click, and the
// three criteria, each of which recomputes the route.
#include <QAction>

#include "app/main_form.h"

namespace {

// The check-mark pairs in the order main menu, then pop-up menu.
struct CriterionItems {
  RouteMode Mode;
  const char* MenuItem;
  const char* PopupItem;
};
constexpr CriterionItems Criteria[] = {
    {Shortest, "mnuRovid", "mnuRovidebb"},
    {Fastest, "mnuGyors", "mnuGyorsabb"},
    {Cheapest, "mnuOlcso", "mnuOlcsobb"},
};

}  // namespace

void TMainForm::mnuUjUtvonalClick() {
  RunCommand([this] {
    if (MapControl) MapControl->NewRoute();
  });
}

void TMainForm::mnuUtModositClick() {
  RunCommand([this] {
    if (MapControl) MapControl->ModifyRoute();
  });
}

void TMainForm::mnuTorolClick() {
  RunCommand([this] {
    if (MapControl) MapControl->ClearRouteAndRedraw();
  });
}

// The map sets the mode's cursor; its next click consumes the mode.
void TMainForm::mnuKezdoPontClick() {
  if (MapControl) MapControl->SetPickMode(1);
}
void TMainForm::mnuKozbeesoClick() {
  if (MapControl) MapControl->SetPickMode(2);
}
void TMainForm::mnuVegPOntClick() {
  if (MapControl) MapControl->SetPickMode(3);
}

void TMainForm::SetRouteMode(RouteMode mode) {
  RunCommand([this, mode] {
    for (const CriterionItems& items : Criteria)
      for (const char* name : {items.MenuItem, items.PopupItem}) Action(name)->setChecked(items.Mode == mode);
    if (!MapControl) return;
    MapControl->Matrix.Mode = mode;
    MapControl->ComputeRoute();
    SetCursor(CursorShape::Default);
  });
}

void TMainForm::mnuRovidClick() { SetRouteMode(Shortest); }
void TMainForm::mnuGyorsClick() { SetRouteMode(Fastest); }
void TMainForm::mnuOlcsoClick() { SetRouteMode(Cheapest); }

void TMainForm::pbxSkalaClick() {
  RunCommand([this] {
    if (!MapControl) return;
    MapControl->ClearRoute();
    MapControl->ArmRuler();
    services_.Cursor->Set(CursorId::UpArrow);
  });
}
