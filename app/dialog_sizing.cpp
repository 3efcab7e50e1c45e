#include "app/dialog_sizing.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

int NameFieldWidth(const QWidget& widget, int characters) {
  const QFontMetrics metrics(widget.font());
  const int frame = 2 * widget.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &widget);
  const int scrollBar = widget.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &widget);
  // 'N': a letter of middle width among the capitals and accented letters of place names.
  return metrics.horizontalAdvance(QString(characters, QLatin1Char('N'))) + frame + scrollBar + 8;
}

int CaptionButtonWidth(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.features = button.isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
  if (button.autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
  QSize contents = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
  if (!button.icon().isNull()) contents.rwidth() += button.iconSize().width() + 4;
  // Without a caption in the option the style adds its margins but no least width.
  return button.style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, &button).width();
}
