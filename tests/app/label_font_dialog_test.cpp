// The label font dialog confirmed unchanged gives the font it was preset to back: the face by
// the program's own name, the size, the styles and the colour (a non-standard colour as its
// nearest standard one).
#include "app/label_font_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontDialog>
#include <QTest>
#include <QTimer>

#include "platform/win/cp1250_qstring.h"

TEST(LabelFontDialog, OkUnchangedGivesThePresetFontBack) {
  FontValue current;
  current.Name = QStringToCp1250(QApplication::font().family());
  current.Size = 12;
  current.Style = FontStyleSet{.Bold = true, .Underline = true};
  current.Color = 0x000000F0;  // nearest standard colour: red, 0x000000FF
  QTimer::singleShot(0, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->accept();
  });
  const std::optional<FontValue> chosen = ChooseLabelFontWithDialog(nullptr, current);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->Name, current.Name);
  EXPECT_EQ(chosen->Size, 12);
  EXPECT_EQ(chosen->Style, current.Style);
  EXPECT_EQ(chosen->Color, 0x000000FFu);
}

// Esc typed in the font lists cancels the whole dialog rather than emptying it.
TEST(LabelFontDialog, EscInTheFontPageCancels) {
  FontValue current;
  current.Name = QStringToCp1250(QApplication::font().family());
  bool leftOpen = false;
  QTimer::singleShot(0, [] {
    if (QWidget* dialog = QApplication::activeModalWidget())
      if (auto* fonts = dialog->findChild<QFontDialog*>()) QTest::keyClick(fonts, Qt::Key_Escape);
  });
  QTimer::singleShot(500, [&leftOpen] {  // so that a fault ends the test instead of hanging it
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      leftOpen = true;
      dialog->reject();
    }
  });
  EXPECT_FALSE(ChooseLabelFontWithDialog(nullptr, current));
  EXPECT_FALSE(leftOpen);
}

TEST(LabelFontDialog, QtFontKeepsTheSizeWithinTheSettingsRange) {
  for (const auto& [size, expected] : {std::pair{0, 1}, {-5, 1}, {700, 512}, {9, 9}}) {
    FontValue font;
    font.Size = size;
    EXPECT_EQ(LabelQFont(font).pointSize(), expected) << size;
  }
}
