/*
 * Builds a captioned box of radio buttons whose group ids are their positions in items, so the
 * checked id is the chosen index.
 */
#include "mapview/radio_group.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

RadioGroup::RadioGroup(QWidget* parent, const QString& objectName, const QString& caption, const QStringList& items)
    : Box(new QGroupBox(caption, parent)), group_(new QButtonGroup(Box)) {
  Box->setObjectName(objectName);
  auto* layout = new QVBoxLayout(Box);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], Box);
    group_->addButton(button, i);
    layout->addWidget(button);
  }
}

// checkedId gives -1 when no button is on, matching the value that clears the choice.
int RadioGroup::ItemIndex() const { return group_->checkedId(); }

void RadioGroup::SetItemIndex(int index) {
  // An index outside the items finds no button and, like -1, clears the choice.
  if (QAbstractButton* button = group_->button(index)) {
    button->setChecked(true);
    return;
  }
  // No item: every button off, which an exclusive group allows only while it is not exclusive.
  group_->setExclusive(false);
  for (QAbstractButton* button : group_->buttons()) button->setChecked(false);
  group_->setExclusive(true);
}
