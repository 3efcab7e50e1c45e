// Zooming by one step and back to the base map. The scale index runs from 1 (1:10,000,000) to 9
// (1:25,000); a step past either end only tells the user and changes nothing.
#include "app/main_form.h"
#include "app/utvonal_form.h"
#include "engine/lang_texts.h"

namespace {

constexpr int CoarsestScale = 1, FinestScale = 9;

}  // namespace

void TMainForm::mnuNagyitClick() {
  RunCommand([this] {
    if (!MapControl) return;
    if (MapControl->ScaleIndex >= FinestScale) {
      services_.Messages->ShowMessage(MessageKind::Information, Texts().MsgMaxZoom);
      return;
    }
    ++MapControl->ScaleIndex;
    // The route list's label would be left on a picture drawn at the other scale.
    if (UtvonalForm) UtvonalForm->FormDeactivate();
    RedrawMapScreen();
  });
}

void TMainForm::mnuKicsinyitClick() {
  RunCommand([this] {
    if (!MapControl) return;
    if (MapControl->ScaleIndex <= CoarsestScale) {
      services_.Messages->ShowMessage(MessageKind::Information, Texts().MsgBaseMap);
      return;
    }
    --MapControl->ScaleIndex;
    if (UtvonalForm) UtvonalForm->FormDeactivate();
    RedrawMapScreen();
  });
}

void TMainForm::mnuAlapClick() {
  RunCommand([this] {
    if (!MapControl) return;
    MapControl->ScaleIndex = CoarsestScale;
    // The redraw covers the route list's label; forgetting it keeps its saved pixels from
    // being put back later over the new picture.
    if (UtvonalForm) UtvonalForm->FormDeactivate();
    RedrawMapScreen();
  });
}
