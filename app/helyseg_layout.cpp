// The place picker's layout. On the left the prompt (in syllable mode the syllable edit, its
// button and the hit count in the same place), the list of names with the scroll bar over its
// right edge, and the special letters under it; on the right the mode and language groups
// beside the region group, the details of the selected name, and OK and Cancel at the bottom.
// Every size comes from the texts and fonts; the groups that a mode hides keep their room, so
// the controls never move when the mode changes.
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "app/dialog_sizing.h"
#include "app/font_form.h"
#include "app/helyseg_form.h"
#include "platform/win/cp1250_qstring.h"

namespace {

constexpr int NameLetters = 25;   // the longest prefix and the names of the list
constexpr int ListedRows = 16;    // rows of lst shown at once
constexpr int LetterColumns = 3;  // of lstSpeciBetuk
constexpr int LetterRows = 4;
constexpr int OtherNameRows = 3;  // lines of lstMasNyelven

int RowHeight(const QWidget& list) { return QFontMetrics(list.font()).height() + 2; }

int FrameWidth(const QWidget& widget) {
  return 2 * widget.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &widget);
}

void KeepRoomWhenHidden(QWidget* widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
}

// A label whose text changes while the dialog is open takes the room that the layout gives it
// (that room holds its longest text), so the dialog does not grow with every selected name.
void TakeGivenWidth(QLabel* label) { label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred); }

}  // namespace

void THelysegForm::BuildLayout() {
  lst->setMinimumSize(NameFieldWidth(*lst, NameLetters), ListedRows * RowHeight(*lst) + FrameWidth(*lst));
  TakeGivenWidth(lblBeirt);
  edtSzotag->setMinimumWidth(NameFieldWidth(*edtSzotag, NameLetters / 2));
  lblHanySzotag->setMinimumWidth(lblHanySzotag->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 4);

  // The special letters in three columns of cells as wide as the widest letter.
  const QFontMetrics letters(lstSpeciBetuk->font());
  int letterWidth = 0;
  for (const QChar letter : Cp1250ToQString(SpecialLetters()))
    if (letter != QLatin1Char(' ')) letterWidth = std::max(letterWidth, letters.horizontalAdvance(letter));
  const QSize cell(letterWidth + 3 * letters.averageCharWidth(), letters.height() + 4);
  lstSpeciBetuk->setGridSize(cell);
  lstSpeciBetuk->setFixedSize(
      LetterColumns * cell.width() + FrameWidth(*lstSpeciBetuk) +
          lstSpeciBetuk->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lstSpeciBetuk) + 2,
      LetterRows * cell.height() + FrameWidth(*lstSpeciBetuk));
  lstMasNyelven->setMinimumHeight(OtherNameRows * RowHeight(*lstMasNyelven) + FrameWidth(*lstMasNyelven));
  for (QLabel* label : {lblRegio, lblKod, lblMegye}) TakeGivenWidth(label);
  for (QWidget* hidden :
       std::initializer_list<QWidget*>{radOrszag, radNyelv, lblBeirt, edtSzotag, btnSzotag, lblHanySzotag})
    KeepRoomWhenHidden(hidden);
  // The groups' items stack from the top whatever room the groups get.
  for (QLayout* items : {radMod->layout(), static_cast<QLayout*>(orszagLayout_), static_cast<QLayout*>(nyelvLayout_)})
    items->setAlignment(Qt::AlignTop);

  layout_ = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  layout_->addLayout(columns, 1);

  auto* left = new QVBoxLayout;
  columns->addLayout(left, 1);
  auto* typed = new QGridLayout;
  typed->addWidget(lblBeirt, 0, 0, 1, 3);
  typed->addWidget(edtSzotag, 0, 0);
  typed->addWidget(btnSzotag, 0, 1);
  typed->addWidget(lblHanySzotag, 0, 2);
  typed->setColumnStretch(0, 1);
  left->addLayout(typed);
  auto* names = new QGridLayout;
  names->addWidget(lst, 0, 0);
  names->addWidget(scr, 0, 0, Qt::AlignRight);
  left->addLayout(names, 1);
  left->addWidget(lstSpeciBetuk, 0, Qt::AlignLeft);

  auto* right = new QVBoxLayout;
  columns->addLayout(right);
  auto* groups = new QGridLayout;
  groups->addWidget(radMod, 0, 0);
  groups->addWidget(radNyelv, 1, 0);
  groups->addWidget(radOrszag, 0, 1, 2, 1);
  groups->setRowStretch(1, 1);
  right->addLayout(groups);
  right->addWidget(lblRegio);
  auto* codes = new QHBoxLayout;
  codes->addWidget(lblKod, 1);
  codes->addWidget(lblMegye, 1);
  right->addLayout(codes);
  right->addWidget(lstMasNyelven, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);
  right->addLayout(buttons);
}
