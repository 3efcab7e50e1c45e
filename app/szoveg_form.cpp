#include "app/szoveg_form.h"

#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "app/intro_letters.h"
#include "engine/common.h"
#include "engine/lang_texts.h"

namespace {

constexpr int FormWidth = 627;
constexpr int ButtonWidth = 95, ButtonHeight = 25;
constexpr int HoleSize = 20;
// Colours are 0x00BBGGRR, with red in the lowest byte: the DC here is the blue part.
constexpr uint32_t Cream = 0x00DCFFFF;  // RGB(255, 255, 220)
constexpr uint32_t Aqua = 0x00FFFF00;
constexpr uint32_t Red = 0x000000FF;
constexpr uint32_t Silver = 0x00C0C0C0;

// The texts are UTF-8, and an ampersand makes the next letter the button's Alt shortcut.
struct PageTexts {
  const char* Exit;
  const char* Previous;
  const char* Next;
  const char* Caption;
};

// By text set (Hungarian for UiLanguage 1 and 4).
constexpr PageTexts Captions[4] = {
    {"&Continuare", "&Precedent", "&Urmator", "Introducere"},
    {"&Tovább", "&Elôzô", "&Kovetkezô", "Bevezetô"},
    {"&Weiter", "&Vorherige", "&Nächste", "Ein leitung"},
    {"&Dalej", "&Predosly", "&Nasledujúci", "Úvod"},
};

// The page picture as it was last drawn.
class PagePicture : public QWidget {
 public:
  // Holds a reference, not a copy. DrawRuledPage assigns a new canvas to the same member when the
  // size changes, so the reference stays valid and the next painting shows the new page.
  PagePicture(QWidget* parent, const ImageCanvas& page) : QWidget(parent), page_(page) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, page_.Image());
  }

 private:
  const ImageCanvas& page_;
};

// A punched hole of the paper: a white circle with a silver outline.
class Hole : public QWidget {
 public:
  explicit Hole(QWidget* parent) : QWidget(parent) { setFixedSize(HoleSize, HoleSize); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    painter.setBrush(Qt::white);
    // The one-pixel outline adds to the size, so the circle is one less than the widget to keep
    // its right and bottom edges from being cut.
    painter.drawEllipse(0, 0, HoleSize - 1, HoleSize - 1);
  }
};

QPushButton* MakeButton(QWidget* parent, const char* name, QStyle::StandardPixmap glyph) {
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  button->resize(ButtonWidth, ButtonHeight);
  button->setIcon(parent->style()->standardIcon(glyph));
  return button;
}

// The design's 95 x 25, or larger where the caption and glyph need it.
void FitButton(QPushButton* button) { button->resize(button->sizeHint().expandedTo(QSize(ButtonWidth, ButtonHeight))); }

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

TSzovegForm::TSzovegForm(QWidget* parent, const int& uiLanguage, int screenHeight, int pixelsPerInch)
    : QDialog(parent, Qt::FramelessWindowHint),
      uiLanguage_(uiLanguage),
      pixelsPerInch_(pixelsPerInch),
      page_(1, 1, pixelsPerInch) {
  setObjectName("SzovegForm");
  imaText = new PagePicture(this, page_);
  imaText->setObjectName("imaText");
  shaLyuk1 = new Hole(imaText);
  shaLyuk1->setObjectName("shaLyuk1");
  shaLyuk2 = new Hole(imaText);
  shaLyuk2->setObjectName("shaLyuk2");
  btnPrec = MakeButton(this, "btnPrec", QStyle::SP_ArrowLeft);
  btnNext = MakeButton(this, "btnNext", QStyle::SP_ArrowRight);
  btnExit = MakeButton(this, "btnExit", QStyle::SP_DialogOkButton);
  connect(btnPrec, &QPushButton::clicked, this, &TSzovegForm::btnPrecClick);
  connect(btnNext, &QPushButton::clicked, this, &TSzovegForm::btnNextClick);
  connect(btnExit, &QPushButton::clicked, this, &QDialog::accept);

  // FormCreate: as high as the screen less 50, 25 from its top, centred across.
  resize(FormWidth, std::max(screenHeight - 50, 2 * ButtonHeight));
  if (parent) {
    const QRect screen = parent->screen() ? parent->screen()->geometry() : QRect(0, 0, 1024, 768);
    move(screen.left() + (screen.width() - FormWidth) / 2, screen.top() + 25);
  }
}

void TSzovegForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  imaText->setGeometry(rect());
  PlaceButtons();
}

// Each button is fitted to its caption before its width is used. In a form 627 by 718 with buttons
// of the design size, btnExit stands at x = 522, btnNext at 417 and btnPrec at 312, all at y =
// 688.
void TSzovegForm::PlaceButtons() {
  // Right to left from the bottom right corner, 10 pixels apart, 5 above the bottom edge.
  int right = width();
  for (QPushButton* button : {btnExit, btnNext, btnPrec}) {
    FitButton(button);
    right -= button->width() + 10;
    button->move(right, height() - btnExit->height() - 5);
  }
}

void TSzovegForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  const std::optional<int> textSet = TextSetOfUiLanguage(uiLanguage_);
  if (textSet) {
    const PageTexts& captions = Captions[*textSet];
    btnExit->setText(QString::fromUtf8(captions.Exit));
    btnPrec->setText(QString::fromUtf8(captions.Previous));
    btnNext->setText(QString::fromUtf8(captions.Next));
    setWindowTitle(QString::fromUtf8(captions.Caption));
    text_ = IntroLetter(*textSet);
    IntroTotalLines = static_cast<int>(text_.size());
  } else {
    // With no text set for the language the page is ruled but blank, and the captions stay as they
    // were.
    text_ = {};
  }
  imaText->setGeometry(rect());
  IntroPageWidth = imaText->width();
  IntroPageHeight = imaText->height();
  IntroFirstLine = 0;
  // Has to follow the new captions, since they decide the widths of the buttons.
  PlaceButtons();
  DrawTextPage();
  // IntroLinesPerPage is known only after DrawTextPage has measured the font, so this test cannot
  // come earlier.
  btnNext->setVisible(IntroLinesPerPage < IntroTotalLines);
  // isVisible is true only inside a visible window, which holds here because the window is already
  // being shown.
  btnPrec->setVisible(btnNext->isVisible());
  if (btnNext->isVisible() && btnNext->isEnabled())
    btnNext->setFocus();
  else
    btnExit->setFocus();  // a text of one page: Enter goes on, as the first control takes it
}

void TSzovegForm::DrawRuledPage() {
  // The canvas is made anew only when the size changes; otherwise the fill below wipes the old
  // page.
  if (page_.Width() != IntroPageWidth || page_.Height() != IntroPageHeight)
    page_ = ImageCanvas(std::max(IntroPageWidth, 1), std::max(IntroPageHeight, 1), pixelsPerInch_);
  page_.Brush = {Cream, CanvasBrushStyle::Solid};
  page_.FillRect({0, 0, IntroPageWidth, IntroPageHeight});
  page_.Font = CanvasFont{};
  page_.Font.Name = CeFontName;
  page_.Font.Size = 10;
  page_.Font.Color = 0;
  // A line height of at least one pixel keeps the ruling finite whatever the font gives.
  IntroLineHeight = std::max(RoundHalfEven(page_.TextHeight("W") * 1.2), 1);
  page_.Pen = {Aqua, 1, CanvasPenStyle::Solid, CanvasPenMode::Copy};
  int y = 3 * IntroLineHeight;
  int n = 0;
  // Rules run from the third line height down. With a height of 718 and lines of 19 they stand at
  // 57, 76 and so on to 684, so n is 34.
  do {
    page_.MoveTo(0, y);
    page_.LineTo(IntroPageWidth, y);
    y += IntroLineHeight;
    ++n;
  } while (y <= IntroPageHeight - IntroLineHeight);
  // This is the distance from a page's first line to its last, so a page holds one line more: for
  // n = 34 it is 32, and 33 lines fit.
  IntroLinesPerPage = n - 2;
  page_.Pen = {Red, 1, CanvasPenStyle::Solid, CanvasPenMode::Copy};
  page_.MoveTo(0, 2 * IntroLineHeight);
  page_.LineTo(IntroPageWidth, 2 * IntroLineHeight);
  // The margin lines; the text starts at x = 55, just right of them.
  for (int x : {44, 47, 50}) {
    page_.MoveTo(x, 0);
    page_.LineTo(x, IntroPageHeight);
  }
}

void TSzovegForm::DrawTextPage() {
  DrawRuledPage();
  // With a solid brush each line of text would paint over the rules behind it.
  page_.Brush.Style = CanvasBrushStyle::Clear;
  IntroTextY = RoundHalfEven(IntroLineHeight / 6.0) + 2 * IntroLineHeight - 1;
  // A page ends at the last line of the text.
  for (int i = IntroFirstLine; i <= IntroFirstLine + IntroLinesPerPage; ++i) {
    if (i < 0 || i >= static_cast<int>(text_.size())) break;
    page_.TextOut(55, IntroTextY, text_[static_cast<size_t>(i)]);
    IntroTextY += IntroLineHeight;
    // Follows the lines really drawn, so on a short last page it stops at the end of the text,
    // which disables btnNext below.
    IntroLastLine = i;
  }
  btnNext->setEnabled(IntroLastLine < static_cast<int>(text_.size()) - 1);
  btnPrec->setEnabled(IntroFirstLine > 0);
  const int holeLeft = (45 - shaLyuk1->width()) / 2;
  const int holeTop = imaText->height() / 6;
  shaLyuk1->move(holeLeft, holeTop);
  // The lower hole is as far from the bottom as the upper one is from the top: in a page 718 high
  // they stand at 119 and 579.
  shaLyuk2->move(holeLeft, imaText->height() - holeTop - shaLyuk2->height());
  imaText->update();
}

void TSzovegForm::btnNextClick() {
  IntroFirstLine = IntroLastLine + 1;
  DrawTextPage();
  btnExit->setFocus();
}

void TSzovegForm::btnPrecClick() {
  if (IntroFirstLine <= 0) return;
  IntroFirstLine = std::max(IntroFirstLine - IntroLinesPerPage - 1, 0);
  DrawTextPage();
  btnNext->setFocus();
}
