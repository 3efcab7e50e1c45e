#pragma once
// The user-interface language dialog: four radio items, item index = UiLanguage 0..3, item 0
// selected when the dialog is made. The opener selects the current language, runs it modally
// and reads the item after OK.
#include <QDialog>
#include <array>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

class TNyelvForm : public QDialog {
  Q_OBJECT

 public:
  explicit TNyelvForm(QWidget* parent = nullptr);

  // The selected item, -1 when none is.
  int ItemIndex() const;
  // Selects item 0..3; any other value leaves no item selected.
  void SetItemIndex(int index);

  QGroupBox* radNyelv;
  std::array<QRadioButton*, 4> radNyelvItems;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

 protected:
  // The selected item takes the focus, so the arrow keys choose the language and Enter gives
  // OK, as the radio group first in the dialog's order had it.
  void showEvent(QShowEvent* event) override;

 private:
  QButtonGroup* group_;
};
