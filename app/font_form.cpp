#include "app/font_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialog_sizing.h"
#include "engine/ce_text.h"
#include "engine/common.h"
#include "engine/datafiles/cp1250_unicode.h"
#include "platform/win/cp1250_qstring.h"

namespace {

// The master alphabet of the four languages, the form's own copy.
constexpr std::string_view FormAlphabet = " ->0123456789AÁĂÂÄBCČDĎEÉFGHIÍÎJKLMNŇOÓÖŐÔPQRŘŔSŞŠßTŢŤUÚÜŰVWXYÝZŽ'.";

struct FormTexts {
  const char* Instruction;  // lblUz
  const char* Letters;      // lblDuma
};

// By UiLanguage 0..3.
constexpr FormTexts Texts[4] = {
    {"Selectati un set de caracter central european", "Caractere speciale:"},
    {"Válasszon egy középeurópai betütipust", "Speciális betük:"},
    {"Wählen Sie einen zentral-europäischen Charaktermappe", "Spezielle Charaktere:"},
    {"Vyberte písmená typu CE", "Speciálne písmená"},
};

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

void SetFace(QLabel* label, const std::string& face) {
  QFont font = label->font();
  font.setFamily(Cp1250ToQString(face));
  label->setFont(font);
}

}  // namespace

std::string SpecialLetters() {
  std::string letters;
  // The letters are lower-cased as the engine does it, in code page 1250.
  for (char c : Utf8ToCp1250(FormAlphabet)) {
    if (c == ' ' || c == '\'' || c == '-' || c == '.' || c == '>' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))
      continue;
    letters += LowCaseCE(c);
    letters += ' ';
  }
  return letters;
}

TFontForm::TFontForm(QWidget* parent, int uiLanguage, FontChooser chooseFont)
    : QDialog(parent), chooseFont_(std::move(chooseFont)) {
  setObjectName("FontForm");
  setWindowTitle(QStringLiteral("CE Font"));

  lblUz = MakeLabel(this, "lblUz", QString());
  lblUz->setWordWrap(true);
  lblDuma = MakeLabel(this, "lblDuma", QString());
  lblKar = MakeLabel(this, "lblKar", QString());
  QFont letters(QStringLiteral("MS Sans Serif"));
  letters.setBold(true);
  lblKar->setFont(letters);
  lblM = MakeLabel(this, "lblM", QString::fromUtf8("Szépkenyerűszentmárton"));
  lblR = MakeLabel(this, "lblR", QString::fromUtf8("Bucureşti"));
  lblS = MakeLabel(this, "lblS", QString::fromUtf8("Košice"));

  btnFont = new QPushButton(QStringLiteral("Font"), this);
  btnFont->setObjectName("btnFont");
  connect(btnFont, &QPushButton::clicked, this, &TFontForm::btnFontClick);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setObjectName("OKBtn");
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

  // The instruction across the top (wrapped in the width of the form's design, 280 pixels, or
  // wider when the letters below need it), the special letters, then the samples on the left and
  // the two buttons on the right. The dialog follows its texts: a face with wider letters widens
  // it.
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addStrut(TitleBarWidth(windowTitle()));
  lblUz->setMinimumWidth(280);
  layout->addWidget(lblUz);
  layout->addWidget(lblDuma);
  layout->addWidget(lblKar);
  auto* lower = new QHBoxLayout;
  layout->addLayout(lower);
  auto* samples = new QVBoxLayout;
  for (QLabel* sample : {lblM, lblR, lblS}) samples->addWidget(sample);
  lower->addLayout(samples, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnFont);
  buttons->addWidget(OKBtn);
  lower->addLayout(buttons);

  if (uiLanguage >= 0 && uiLanguage < 4) {
    lblUz->setText(QString::fromUtf8(Texts[uiLanguage].Instruction));
    lblDuma->setText(QString::fromUtf8(Texts[uiLanguage].Letters));
  }
}

void TFontForm::ShowSamples() {
  SetFace(lblKar, CeFontName);
  lblKar->setText(Cp1250ToQString(SpecialLetters()));
  for (QLabel* sample : {lblM, lblR, lblS}) SetFace(sample, CeFontName);
}

void TFontForm::btnFontClick() {
  if (chooseFont_) {
    // The samples' font: the face in use with the samples' size and style.
    QFont current = lblM->font();
    current.setFamily(Cp1250ToQString(CeFontName));
    if (const std::optional<std::string> face = chooseFont_(this, current)) CeFontName = *face;
  }
  ShowSamples();
}

void TFontForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  OKBtn->setFocus();
  ShowSamples();
}
