#pragma once
// The road editor's dialog (unit E_ut), with its fixed Hungarian texts.

#include "mapview/maintenance_dialog_frame.h"
#include "mapview/radio_group.h"

class QLineEdit;
class QPushButton;

// A road's class (items 0..4 for classes 0..4, item 5 for a road inside a settlement) and its
// length in tenths of a km.
class TfrmUt : public MaintenanceDialog {
  Q_OBJECT
 public:
  explicit TfrmUt(QWidget* parent = nullptr);
  RadioGroup radTipus;
  QLineEdit* edtHossz;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
};
