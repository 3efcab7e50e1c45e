#pragma once
// The name-language picker of the settings dialog's region page: one radio item per name
// language of a region, in order. A user click on an item closes it (accepted); choosing an
// item from code, or Esc, does not pick.
#include <QDialog>
#include <string>
#include <vector>

class QButtonGroup;
class QGroupBox;

class TNyelvekForm : public QDialog {
  Q_OBJECT

 public:
  // names: the display names (code page 1250); selected: 0-based item, -1 none.
  TNyelvekForm(const std::vector<std::string>& names, int selected, QWidget* parent = nullptr);
  // The selected item, -1 when none is.
  int ItemIndex() const;
  // What a user click on item does: selects it and closes the picker.
  void ItemClick(int item);

  QGroupBox* radNyelvek;

 private:
  QButtonGroup* group_;
};
