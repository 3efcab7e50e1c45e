/*
 * Builds a modal chooser of four mutually exclusive radio items and reports the choice as a
 * number. The constructor makes the items and the two buttons, which end the dialog as accepted or
 * rejected. The button group holds the selection: ItemIndex reads it back by the ids given here,
 * and SetItemIndex changes it through the items.
 */
#include "app/nyelv_form.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "app/dialog_sizing.h"

namespace {

// Each language named in itself, letter-spaced.
constexpr const char* ItemCaptions[4] = {"R o m â n ă", "M a g y a r", "D e u t s c h", "S l o v e n s k y"};

}  // namespace

TNyelvForm::TNyelvForm(QWidget* parent) : QDialog(parent) {
  setObjectName("NyelvForm");
  setWindowTitle(QStringLiteral("Limba-Nyelv-Sprache-Jazyk"));

  radNyelv = new QGroupBox(this);
  radNyelv->setObjectName("radNyelv");
  auto* items = new QVBoxLayout(radNyelv);
  group_ = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    auto* item = new QRadioButton(QString::fromUtf8(ItemCaptions[i]), radNyelv);
    item->setObjectName(QStringLiteral("radNyelv%1").arg(i));
    items->addWidget(item);
    // The explicit id makes checkedId() return the item index; ids that Qt assigns by itself are
    // negative.
    group_->addButton(item, i);
    radNyelvItems[static_cast<size_t>(i)] = item;
  }
  radNyelvItems[0]->setChecked(true);

  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setObjectName("OKBtn");
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  CancelBtn->setObjectName("CancelBtn");
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  // The languages on the left, OK and Cancel at the top right; the dialog keeps the size that
  // its texts need, and is as wide as its caption in the title bar.
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // In a vertical layout the strut sets a minimum width. The fixed size keeps the user from
  // widening the dialog, so a caption wider than the columns has to be allowed for here.
  layout->addStrut(TitleBarWidth(windowTitle()));
  auto* columns = new QHBoxLayout;
  layout->addLayout(columns);
  columns->addWidget(radNyelv, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  buttons->addStretch(1);
  columns->addLayout(buttons);
}

void TNyelvForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  QAbstractButton* selected = group_->checkedButton();
  (selected ? selected : radNyelvItems[0])->setFocus(Qt::ActiveWindowFocusReason);
}

int TNyelvForm::ItemIndex() const { return group_->checkedId(); }

void TNyelvForm::SetItemIndex(int index) {
  if (index >= 0 && index < 4) {
    radNyelvItems[static_cast<size_t>(index)]->setChecked(true);
    return;
  }
  // An exclusive group does not let its checked button be unchecked, so exclusiveness is lifted
  // while the items are cleared. Afterwards checkedId() gives -1.
  group_->setExclusive(false);
  for (QRadioButton* item : radNyelvItems) item->setChecked(false);
  group_->setExclusive(true);
}
