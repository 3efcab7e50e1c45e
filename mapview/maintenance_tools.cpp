// The maintenance tools of the map control: each gathers what its edit needs (the route's start
// and end, the pop-up menu's mouse position, a dialog's choices) and hands it to the engine's
// edits, which write the data files and then the point table.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "engine/ce_text.h"
#include "engine/maintenance_edits.h"
#include "mapview/e_atkel_form.h"
#include "mapview/e_ut_form.h"
#include "mapview/t_terkep.h"
#include "platform/win/cp1250_qstring.h"
#include "platform/win/dialog_runner.h"

namespace {

// The map units of a picture position, kept within what a point record holds.
MapUnit ToMapUnit(uint32_t value) { return static_cast<MapUnit>(std::min<uint32_t>(value, 0xFFFF)); }

}  // namespace

void TTerkep::AddCrossing(DialogRunner& dialogs) {
  TAtkeloForm form(this);
  if (dialogs.Run(form) != QDialog::Accepted) return;
  const int item = form.radTipus.ItemIndex();
  const EditResult result =
      ::AddCrossing(*this, Matrix.StartPoint, Matrix.EndPoint, static_cast<uint8_t>(item < 0 ? 2 : item));
  if (!result.Done()) Messages->ShowMessage(result.Message);
}

void TTerkep::MovePoint() {
  if (!PopupMousePos) {
    Messages->ShowMessage(TxtNoMousePosition);
    return;
  }
  const EditResult result =
      ::MovePoint(*this, Matrix.StartPoint, ToMapUnit(MapX(PopupMousePos->X)), ToMapUnit(MapY(PopupMousePos->Y)));
  if (!result.Done()) Messages->ShowMessage(result.Message);
}

void TTerkep::EditRoad(DialogRunner& dialogs) {
  Window->SetCursor(CursorShape::Hourglass);
  const RoadLookup found = FindRoad(*this, Matrix.StartPoint, Matrix.EndPoint);
  Window->SetCursor(CursorShape::Default);
  if (!found.Road) {
    Messages->ShowMessage(found.Result.Message);
    return;
  }
  TfrmUt form(this);
  form.edtHossz->setText(QString::number(found.Road->Road.Length));
  form.radTipus.SetItemIndex(RoadItemOfClass(found.Road->Road.Class));
  // A length that is not 0..255 keeps the dialog open on the length, the class as chosen.
  std::optional<uint8_t> length;
  form.CheckEntries = [&] {
    length = ParseRoadLength(QStringToCp1250(form.edtHossz->text()));
    if (length) return true;
    Messages->ShowMessage(TxtBadLength);
    form.edtHossz->setFocus();
    form.edtHossz->selectAll();
    return false;
  };
  if (dialogs.Run(form) != QDialog::Accepted || !length) return;
  // A class without an item (5 to 9) stays as stored when no item was chosen.
  const int item = form.radTipus.ItemIndex();
  const uint8_t roadClass = item < 0 ? found.Road->Road.Class : ClassOfRoadItem(item);
  const EditResult result = WriteRoad(*found.Road, *length, roadClass);
  if (!result.Done()) Messages->ShowMessage(result.Message);
}

void TTerkep::EditSettlement(DialogRunner& dialogs, const TfrmTelep::ChooseCentre& chooseCentre) {
  const GlobalPoint start = Matrix.StartPoint;
  const SettlementLookup found = FindSettlement(*this, start);
  if (!found.Settlement) {
    Messages->ShowMessage(found.Result.Message);
    return;
  }
  const SettlementRecord& settlement = found.Settlement->Settlement;
  const int region = found.Settlement->Region;
  TfrmTelep form(chooseCentre, this);
  form.lblNev->setText(Cp1250ToQString(Points[start].Name));
  form.edtIrany->setText(Cp1250ToQString(DosToWinText(settlement.PostalCode)));
  form.edtSzam->setText(Cp1250ToQString(DosToWinText(settlement.AreaCode)));
  form.radTipus.SetItemIndex(settlement.Class <= 4 ? settlement.Class : -1);
  for (const std::string& line : ReadCountyLines(*this, region))
    form.lstMegye->addItem(Cp1250ToQString(DosToWinText(line)));
  if (settlement.County < form.lstMegye->count()) form.lstMegye->setCurrentRow(settlement.County);
  form.RegionBase = Region(region).Base;
  if (settlement.AdminCentre >= AliasBase) {
    form.ShowNoCentre();
  } else if (const std::optional<AdminCentreView> centre = ReadAdminCentre(*this, region, settlement.AdminCentre)) {
    form.AdminCentrePoint = centre->Point.Value();
    form.lblKozp->setText(Cp1250ToQString(centre->Name));
    form.lblKozpInfo->setText(Cp1250ToQString(centre->Info));
  }
  form.AdminCentreChanged = false;
  const auto entries = [&] {
    SettlementEdit edit;
    const int item = form.radTipus.ItemIndex();
    edit.Class = item < 0 ? settlement.Class : static_cast<uint8_t>(item);
    // The county is a byte: a line beyond 255 (a longer county file) cannot be stored.
    const int county = form.lstMegye->currentRow();
    if (county >= 0 && county <= 255) edit.County = static_cast<uint8_t>(county);
    edit.PostalCode = QStringToCp1250(form.edtIrany->text());
    edit.AreaCode = QStringToCp1250(form.edtSzam->text());
    edit.CentreChanged = form.AdminCentreChanged;
    edit.CentrePoint = form.AdminCentrePoint;
    return edit;
  };
  // A centre that cannot be stored keeps the dialog open with the other entries as made.
  form.CheckEntries = [&] {
    const EditResult check = CheckSettlementEdit(*this, *found.Settlement, entries());
    if (!check.Done()) Messages->ShowMessage(check.Message);
    return check.Done();
  };
  if (dialogs.Run(form) != QDialog::Accepted) return;
  const EditResult result = WriteSettlement(*this, start, *found.Settlement, entries());
  if (!result.Done()) Messages->ShowMessage(result.Message);
}

void TTerkep::MakeAliasPoint() {
  const EditResult result = ::MakeAliasPoint(*this, Matrix.StartPoint, Matrix.EndPoint);
  if (!result.Done()) Messages->ShowMessage(result.Message);
}
