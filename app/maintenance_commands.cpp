// The maintenance items of the map's pop-up menu (crossing, coordinates, road type, settlement,
// alias point), visible in the maintenance mode only. Each runs its tool on the map control.
#include <QLabel>

#include "app/helyseg_form.h"
#include "app/main_form.h"
#include "platform/win/cp1250_qstring.h"

void TMainForm::mnuAtkelClick() {
  RunCommand([this] {
    if (MapControl) MapControl->AddCrossing(*services_.Dialogs);
  });
}

void TMainForm::Modosit() {
  RunCommand([this] {
    if (MapControl) MapControl->MovePoint();
  });
}

void TMainForm::mnuUttipusClick() {
  RunCommand([this] {
    if (MapControl) MapControl->EditRoad(*services_.Dialogs);
  });
}

void TMainForm::mnuTekepClick() {
  RunCommand([this] {
    if (!MapControl) return;
    // The settlement's new centre is chosen in the place search, opened on the current one.
    const auto chooseCentre = [this](GlobalPoint place,
                                     const std::string& name) -> std::optional<TfrmTelep::ChosenPlace> {
      THelysegForm form(*MapControl, services_, this);
      form.SelectedPlace = place;
      form.SelectedName = name;
      if (services_.Dialogs->Run(form) != QDialog::Accepted) return std::nullopt;
      return TfrmTelep::ChosenPlace{
          form.SelectedPlace, form.SelectedName,
          QStringToCp1250(form.lblKod->text()) + ":" + QStringToCp1250(form.lblMegye->text())};
    };
    MapControl->EditSettlement(*services_.Dialogs, chooseCentre);
  });
}

void TMainForm::mnuSpecKerClick() {
  RunCommand([this] {
    if (MapControl) MapControl->MakeAliasPoint();
  });
}
