/*
 * Builds the crossing dialog from a class choice and the shared OK and Cancel buttons.
 */
#include "mapview/e_atkel_form.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "mapview/maintenance_dialog_frame.h"

TAtkeloForm::TAtkeloForm(QWidget* parent)
    : QDialog(parent), radTipus(this, "radTipus", "radTipus", {"Fold", "Megyei", "Orszag", "Nemzetkozi"}) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(radTipus.Box);
  // Class 2 is preselected, so pressing OK at once has a choice.
  radTipus.SetItemIndex(2);
  AddOkCancel(this, layout, OKBtn, CancelBtn);
  FixedFrame(this, "AtkeloForm", "Dialog");
}
