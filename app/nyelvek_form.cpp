/*
 * Fills a frameless picker with one radio button per name and closes it as accepted on a click.
 * The button group carries the choice: ids equal positions in names, so the click signal,
 * ItemClick and ItemIndex share one numbering.
 */
#include "app/nyelvek_form.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/win/cp1250_qstring.h"

TNyelvekForm::TNyelvekForm(const std::vector<std::string>& names, int selected, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("NyelvekForm"));
  auto* layout = new QVBoxLayout(this);
  radNyelvek = new QGroupBox(this);
  radNyelvek->setObjectName(QStringLiteral("radNyelvek"));
  layout->addWidget(radNyelvek);
  auto* items = new QVBoxLayout(radNyelvek);
  group_ = new QButtonGroup(this);
  for (size_t i = 0; i < names.size(); ++i) {
    auto* item = new QRadioButton(Cp1250ToQString(names[i]), radNyelvek);
    item->setObjectName(QStringLiteral("radNyelvek%1").arg(i));
    // A selected value of -1, or one past the list, matches no item and leaves all unchecked.
    item->setChecked(static_cast<int>(i) == selected);
    group_->addButton(item, static_cast<int>(i));
    items->addWidget(item);
  }
  // clicked comes from the user only: a selection made by code keeps the picker open.
  connect(group_, &QButtonGroup::idClicked, this, &TNyelvekForm::ItemClick);
}

int TNyelvekForm::ItemIndex() const { return group_->checkedId(); }

void TNyelvekForm::ItemClick(int item) {
  // An id without a button gives null, and the picker then stays open.
  if (QAbstractButton* button = group_->button(item)) {
    button->setChecked(true);
    accept();
  }
}
