#pragma once
// The Central European font dialog of the first run: the user picks the face in which place
// names are shown (CeFontName) and sees sample names and the special letters in it. Its texts
// follow the UiLanguage it is made with (other values keep the form's own texts).
#include <QDialog>

#include "app/app_services.h"

class QLabel;
class QPushButton;

class TFontForm : public QDialog {
  Q_OBJECT

 public:
  // chooseFont is the platform's font dialog.
  TFontForm(QWidget* parent, int uiLanguage, FontChooser chooseFont);

  // The samples and the special letters in CeFontName.
  void ShowSamples();
  // The platform's font dialog, preset to CeFontName in the samples' size and style; a confirmed
  // face becomes CeFontName (the size, style and colour chosen there are not used). The samples
  // are redrawn either way.
  void btnFontClick();

  QLabel* lblUz;
  QLabel* lblDuma;
  QLabel* lblKar;
  QLabel* lblM;
  QLabel* lblR;
  QLabel* lblS;
  QPushButton* btnFont;
  QPushButton* OKBtn;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  FontChooser chooseFont_;
};

// The special letters of the master alphabet in lower case, each followed by a blank: every
// character but blanks, apostrophes, hyphens, full stops, digits, '>' and the letters A..Z.
std::string SpecialLetters();
