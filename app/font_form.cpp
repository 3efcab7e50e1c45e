#include "app/font_form.h"

#include <QLabel>
#include <QPushButton>

#include "engine/ce_text.h"
#include "engine/common.h"
#include "platform/win/cp1250_qstring.h"

namespace {

// The master alphabet of the four languages (code page 1250), the form's own copy.
constexpr std::string_view FormAlphabet =
    " ->0123456789A\xC1\xC3\xC2\xC4"
    "BC\xC8"
    "D\xCF"
    "E\xC9"
    "FGHI\xCD\xCEJKLMN\xD2O\xD3\xD6\xD5\xD4PQR\xD8\xC0"
    "S\xAA\x8A\xDFT\xDE\x8DU\xDA\xDC\xDBVWXY\xDDZ\x8E'.";

struct FormTexts {
  const char* Instruction;  // lblUz
  const char* Letters;      // lblDuma
};

// By UiLanguage 0..3.
constexpr FormTexts Texts[4] = {
    {"Selectati un set de caracter central european", "Caractere speciale:"},
    {"V\xE1lasszon egy k\xF6z\xE9peur\xF3pai bet\xFCtipust", "Speci\xE1lis bet\xFCk:"},
    {"W\xE4hlen Sie einen zentral-europ\xE4ischen Charaktermappe", "Spezielle Charaktere:"},
    {"Vyberte p\xEDsmen\xE1 typu CE", "Speci\xE1lne p\xEDsmen\xE1"},
};

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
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
  for (char c : FormAlphabet) {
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
  setFixedSize(350, 178);

  lblUz = MakeLabel(this, "lblUz", QString(), {10, 8, 280, 29});
  lblUz->setWordWrap(true);
  lblDuma = MakeLabel(this, "lblDuma", QString(), {10, 44, 330, 16});
  lblKar = MakeLabel(this, "lblKar", QString(), {10, 62, 330, 20});
  QFont letters(QStringLiteral("MS Sans Serif"));
  letters.setBold(true);
  lblKar->setFont(letters);
  lblM = MakeLabel(this, "lblM", Cp1250ToQString("Sz\xE9pkenyer\xFBszentm\xE1rton"), {10, 92, 220, 18});
  lblR = MakeLabel(this, "lblR", Cp1250ToQString("Bucure\xBAti"), {10, 114, 220, 18});
  lblS = MakeLabel(this, "lblS",
                   Cp1250ToQString("Ko\x9A"
                                   "ice"),
                   {10, 136, 220, 18});

  btnFont = new QPushButton(QStringLiteral("Font"), this);
  btnFont->setObjectName("btnFont");
  btnFont->setGeometry(262, 100, 77, 27);
  connect(btnFont, &QPushButton::clicked, this, &TFontForm::btnFontClick);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setObjectName("OKBtn");
  OKBtn->setGeometry(262, 140, 77, 27);
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

  if (uiLanguage >= 0 && uiLanguage < 4) {
    lblUz->setText(Cp1250ToQString(Texts[uiLanguage].Instruction));
    lblDuma->setText(Cp1250ToQString(Texts[uiLanguage].Letters));
  }
}

void TFontForm::ShowSamples() {
  SetFace(lblKar, CeFontName);
  lblKar->setText(Cp1250ToQString(SpecialLetters()));
  for (QLabel* sample : {lblM, lblR, lblS}) SetFace(sample, CeFontName);
}

void TFontForm::btnFontClick() {
  if (chooseFont_) {
    if (const std::optional<std::string> face = chooseFont_(this, CeFontName)) CeFontName = *face;
  }
  ShowSamples();
}

void TFontForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  OKBtn->setFocus();
  ShowSamples();
}
