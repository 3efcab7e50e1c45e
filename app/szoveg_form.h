#pragma once
// The introduction pages: a letter to the user drawn as a page of ruled exercise-book paper in
// the user-interface language, paged with Previous and Next. The start-up shows it without its
// buttons as a splash screen while the data load, then modally as a reader.
//
// The paging state is measured at every showing (the splash and the reader differ in height):
// a page shows IntroLinesPerPage + 1 lines, from IntroFirstLine.
#include <QDialog>
#include <span>
#include <string_view>

#include "platform/win/image_canvas.h"

class QPushButton;

class TSzovegForm : public QDialog {
  Q_OBJECT

 public:
  // uiLanguage is read at every showing (the map control's UiLanguage); the form is 627 wide and
  // screenHeight - 50 high, 25 pixels from the top; pixelsPerInch sizes its fonts.
  TSzovegForm(QWidget* parent, const int& uiLanguage, int screenHeight, int pixelsPerInch);

  void DrawRuledPage();
  void DrawTextPage();
  void btnNextClick();
  void btnPrecClick();

  // The lines of the current language's letter (set at showing; none above 4).
  std::span<const std::string_view> Text() const { return text_; }
  const ImageCanvas& Page() const { return page_; }

  QWidget* imaText;
  QWidget* shaLyuk1;
  QWidget* shaLyuk2;
  QPushButton* btnPrec;
  QPushButton* btnNext;
  QPushButton* btnExit;

  // In pixels or line numbers.
  int IntroPageWidth = 0, IntroPageHeight = 0;
  int IntroLineHeight = 0;    // between ruled lines and text lines
  int IntroLinesPerPage = 0;  // one less than the lines a page shows
  int IntroFirstLine = 0;     // 0-based, first line of the page
  int IntroLastLine = 0;      // last line drawn on the page
  int IntroTextY = 0;         // of the next line while a page is drawn
  int IntroTotalLines = 0;

 protected:
  // The showing steps (the old form's activation): texts of the language, page 0, buttons.
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The buttons at the bottom right, each as large as its caption needs (at least 95 x 25).
  void PlaceButtons();

  const int& uiLanguage_;
  int pixelsPerInch_;
  std::span<const std::string_view> text_;
  ImageCanvas page_;
};
