#include "app/nyelv_form.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/win/cp1250_qstring.h"

namespace {

// Each language named in itself, letter-spaced (code page 1250).
constexpr const char* ItemCaptions[4] = {"R o m \xE2 n \xE3", "M a g y a r", "D e u t s c h", "S l o v e n s k y"};

}  // namespace

TNyelvForm::TNyelvForm(QWidget* parent) : QDialog(parent) {
  setObjectName("NyelvForm");
  setWindowTitle(QStringLiteral("Limba-Nyelv-Sprache-Jazyk"));
  setFixedSize(250, 165);

  radNyelv = new QGroupBox(this);
  radNyelv->setObjectName("radNyelv");
  radNyelv->setGeometry(10, 8, 140, 147);
  auto* items = new QVBoxLayout(radNyelv);
  group_ = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    auto* item = new QRadioButton(Cp1250ToQString(ItemCaptions[i]), radNyelv);
    item->setObjectName(QStringLiteral("radNyelv%1").arg(i));
    items->addWidget(item);
    group_->addButton(item, i);
    radNyelvItems[static_cast<size_t>(i)] = item;
  }
  radNyelvItems[0]->setChecked(true);

  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setObjectName("OKBtn");
  OKBtn->setGeometry(164, 16, 77, 27);
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  CancelBtn->setObjectName("CancelBtn");
  CancelBtn->setGeometry(164, 52, 77, 27);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

int TNyelvForm::ItemIndex() const { return group_->checkedId(); }

void TNyelvForm::SetItemIndex(int index) {
  if (index >= 0 && index < 4) {
    radNyelvItems[static_cast<size_t>(index)]->setChecked(true);
    return;
  }
  group_->setExclusive(false);
  for (QRadioButton* item : radNyelvItems) item->setChecked(false);
  group_->setExclusive(true);
}
