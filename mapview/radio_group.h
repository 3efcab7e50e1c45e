#pragma once
// A group of radio buttons whose chosen item the opener reads and sets by index, as the old
// library's radio group: the maintenance dialogs' class choices.
#include <QString>
#include <QStringList>

class QButtonGroup;
class QGroupBox;
class QWidget;

class RadioGroup {
 public:
  RadioGroup(QWidget* parent, const QString& objectName, const QString& caption, const QStringList& items);
  QGroupBox* Box = nullptr;
  int ItemIndex() const;
  void SetItemIndex(int index);  // -1 chooses none

 private:
  QButtonGroup* group_ = nullptr;
};
