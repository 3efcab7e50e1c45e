// Choosing the centre settlement through the place picker: the picker opens on the current
// centre, and after OK the map is redrawn around the chosen settlement.
#include "app/helyseg_form.h"
#include "app/main_form.h"
#include "app/utvonal_form.h"

namespace {

constexpr size_t CentreNameLength = 25;  // characters (code page 1250 bytes)

}  // namespace

void TMainForm::mnuKozeppontClick() {
  RunCommand([this] {
    if (!MapControl) return;
    THelysegForm form(*MapControl, services_, this);
    form.SelectedName = MapControl->CentreName;
    form.SelectedPlace = static_cast<GlobalPoint>(MapControl->CentrePoint);
    if (services_.Dialogs->Run(form) != QDialog::Accepted) return;
    MapControl->CentrePoint = form.SelectedPlace;
    MapControl->CentreRegion = MapControl->RegionOfPoint(form.SelectedPlace);
    MapControl->CentreName = form.SelectedName.substr(0, CentreNameLength);
    if (UtvonalForm) UtvonalForm->FormDeactivate();
    RedrawMapScreen();
  });
}
