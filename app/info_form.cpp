/*
 * Builds a window around one read-only memo and sizes it to its text. The constructor makes the
 * memo, gives the window its smallest size and lets FormCreate set the final face. SetLines then
 * measures the text with that font, so a later font change needs another SetLines call.
 */
#include "app/info_form.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "engine/common.h"
#include "platform/win/cp1250_qstring.h"

namespace {

constexpr int BuiltInWidth = 239, BuiltInHeight = 116;  // client pixels

}  // namespace

TInfoForm::TInfoForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName("InfoForm");
  QFont windowFont(QStringLiteral("Zoma"));
  windowFont.setPixelSize(13);
  setFont(windowFont);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  mmoInfo = new QPlainTextEdit(this);
  mmoInfo->setObjectName("mmoInfo");
  mmoInfo->setReadOnly(true);
  // Without wrapping, one entry gives one row, which the row count in SetLines relies on.
  mmoInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
  mmoInfo->setTabChangesFocus(true);
  mmoInfo->setFocusPolicy(Qt::ClickFocus);  // skipped by the Tab key
  QFont memoFont(QStringLiteral("Zoma"));
  memoFont.setPixelSize(15);
  mmoInfo->setFont(memoFont);
  layout->addWidget(mmoInfo);
  resize(BuiltInWidth, BuiltInHeight);
  FormCreate();
}

void TInfoForm::FormCreate() {
  QFont font = mmoInfo->font();
  // Changing only the family of the memo's own font keeps the 15-pixel size.
  font.setFamily(Cp1250ToQString(CeFontName));
  mmoInfo->setFont(font);
}

void TInfoForm::SetLines(const std::vector<std::string>& lines) {
  QStringList text;
  for (const std::string& line : lines) text.push_back(Cp1250ToQString(line));
  mmoInfo->setPlainText(text.join(QLatin1Char('\n')));

  const QFontMetrics metrics(mmoInfo->font());
  int widest = 0;
  for (const QString& line : text) widest = std::max(widest, metrics.horizontalAdvance(line));
  // The memo lays its lines out at the font's line spacing, which may exceed the height of "I".
  const int lineHeight = std::max(metrics.height(), metrics.lineSpacing());
  const int width = widest + metrics.horizontalAdvance(QStringLiteral("WW"));
  // With three lines of 18 pixels this is (3 + 1) * 18 = 72; adding a margin of 10 gives 82, so
  // the height stays at 116. Six lines give 126 + 10 = 136.
  const int height = (static_cast<int>(lines.size()) + 1) * lineHeight;
  // Around the text: the document's margin and the memo's frame on each side.
  const int margin = 2 * static_cast<int>(std::ceil(mmoInfo->document()->documentMargin())) + 2 * mmoInfo->frameWidth();
  resize(std::max(BuiltInWidth, width + margin), std::max(BuiltInHeight, height + margin));
}
