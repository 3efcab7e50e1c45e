#pragma once
// The crossing editor's dialog (unit E_atkel), with its fixed Hungarian texts.
#include <QDialog>

#include "mapview/radio_group.h"

class QPushButton;

// The crossing's road class, 0..3. OK appends, Cancel (or closing) appends nothing.
class TAtkeloForm : public QDialog {
  Q_OBJECT
 public:
  explicit TAtkeloForm(QWidget* parent = nullptr);
  RadioGroup radTipus;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
};
