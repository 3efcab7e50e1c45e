/*
 * Builds the settlement editor and tracks the choice of its administrative centre. The choice
 * shows in the two centre labels and in the caption of btnKozp, which doubles as state:
 * TxtNewCentre stands for a settlement without a centre. btnKozp runs the place search handed to
 * the constructor and takes over its result, btnNincsKozp drops the centre, and both record the
 * outcome in AdminCentrePoint and AdminCentreChanged.
 */
#include "mapview/e_telep_form.h"

#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/common.h"
#include "mapview/maintenance_dialog_frame.h"
#include "platform/win/cp1250_qstring.h"

namespace {

constexpr const char* TxtNoCentre = "Nincs k\xF6zpontja.";
// Plain ASCII, unlike TxtNoCentre, so btnKozpClick can compare this caption with the button's text
// without a code page conversion.
constexpr const char* TxtNewCentre = "UjKozpont";
constexpr const char* TxtChangeCentre = "KozpontCsere";

QPushButton* AddCentreButton(QDialog* dialog, QBoxLayout* row, const char* objectName, const QString& caption) {
  auto* button = new QPushButton(caption, dialog);
  button->setObjectName(objectName);
  row->addWidget(button);
  return button;
}

}  // namespace

TfrmTelep::TfrmTelep(ChooseCentre chooseCentre, QWidget* parent)
    : MaintenanceDialog(parent),
      lblNev(new QLabel(this)),
      radTipus(this, "radTipus", "Tipus", {"Falu", "Kozseg", "Kisvaros", "Varos", "Nagyvaros"}),
      edtIrany(new QLineEdit(this)),
      edtSzam(new QLineEdit(this)),
      lstMegye(new QListWidget(this)),
      lblKozp(new QLabel(this)),
      lblKozpInfo(new QLabel(this)),
      chooseCentre_(std::move(chooseCentre)) {
  setFont(QFont(Cp1250ToQString(CeFontName)));
  auto* layout = new QVBoxLayout(this);
  lblNev->setObjectName("lblNev");
  lblNev->setStyleSheet("color: red; font-weight: bold;");
  layout->addWidget(lblNev);
  auto* columns = new QHBoxLayout;
  columns->addWidget(radTipus.Box);
  auto* fields = new QVBoxLayout;
  fields->addWidget(new QLabel("Iranyitoszam", this));
  edtIrany->setObjectName("edtIrany");
  fields->addWidget(edtIrany);
  fields->addWidget(new QLabel(Cp1250ToQString("H\xEDv\xF3sz\xE1m"), this));
  edtSzam->setObjectName("edtSzam");
  fields->addWidget(edtSzam);
  columns->addLayout(fields);
  lstMegye->setObjectName("lstMegye");
  columns->addWidget(lstMegye);
  layout->addLayout(columns);
  layout->addWidget(new QLabel("Kozpont", this));
  lblKozp->setObjectName("lblKozp");
  lblKozp->setStyleSheet("color: yellow; background: black; font-weight: bold;");
  layout->addWidget(lblKozp);
  lblKozpInfo->setObjectName("lblKozpInfo");
  layout->addWidget(lblKozpInfo);
  auto* centreRow = new QHBoxLayout;
  // Starts out as if a centre were set; a settlement without one needs ShowNoCentre to switch the
  // caption.
  btnKozp = AddCentreButton(this, centreRow, "btnKozp", TxtChangeCentre);
  btnNincsKozp = AddCentreButton(this, centreRow, "btnNincsKozp", Cp1250ToQString("Lev\xE1gKozp"));
  layout->addLayout(centreRow);
  connect(btnKozp, &QPushButton::clicked, this, &TfrmTelep::btnKozpClick);
  connect(btnNincsKozp, &QPushButton::clicked, this, &TfrmTelep::btnNincsKozpClick);
  AddOkCancel(this, layout, OKBtn, CancelBtn);
  FixedFrame(this, "frmTelep", "Telepules");
}

void TfrmTelep::btnKozpClick() {
  if (btnKozp->text() == TxtNewCentre) AdminCentrePoint = 0;
  if (!chooseCentre_) return;
  // The caption can still be TxtChangeCentre while the point is -1, as in a new dialog. The clamp
  // then passes 0, where the cast alone would turn -1 into 65535.
  const std::optional<ChosenPlace> chosen = chooseCentre_(
      GlobalPoint(static_cast<uint16_t>(std::max(AdminCentrePoint, 0))), QStringToCp1250(lblKozp->text()));
  // After a cancelled search the labels, the caption and AdminCentreChanged stay as they were.
  if (!chosen) return;
  lblKozp->setText(Cp1250ToQString(chosen->Name));
  AdminCentrePoint = chosen->Point.Value();
  lblKozpInfo->setText(Cp1250ToQString(chosen->Info));
  AdminCentreChanged = true;
  btnKozp->setText(TxtChangeCentre);
}

// Touches the display only: AdminCentrePoint and AdminCentreChanged stay, so calling it does not
// count as an edit.
void TfrmTelep::ShowNoCentre() {
  lblKozp->setText(Cp1250ToQString(TxtNoCentre));
  btnKozp->setText(TxtNewCentre);
}

void TfrmTelep::btnNincsKozpClick() {
  ShowNoCentre();
  AdminCentrePoint = -1;
  AdminCentreChanged = true;
}
