/*
 * Lays out the road editor, with the class group above the length field and OK and Cancel below;
 * values are neither filled in nor checked here.
 */
#include "mapview/e_ut_form.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "mapview/maintenance_dialog_frame.h"

// The order of the captions carries the class: Nemzetkozi at position 3 is class 3.
TfrmUt::TfrmUt(QWidget* parent)
    : MaintenanceDialog(parent),
      radTipus(this, "radTipus", "Tipus", {"Fold", "Megyei", "Orszag", "Nemzetkozi", "Autopalya", "Telepules"}),
      edtHossz(new QLineEdit(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(radTipus.Box);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel("Hossz", this));
  edtHossz->setObjectName("edtHossz");
  row->addWidget(edtHossz);
  layout->addLayout(row);
  AddOkCancel(this, layout, OKBtn, CancelBtn);
  FixedFrame(this, "frmUt", "Uttipus");
}
