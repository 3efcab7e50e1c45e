// The window half of the language switch: captions and hints set on the controls by their
// object names. A name may stand for a menu item (a QAction, the menus' own actions included),
// a top-level window (its title) or a control (a label's or button's text; any widget's hint).
// Names of controls that do not exist (yet) are passed over.
#include <QAbstractButton>
#include <QAction>
#include <QLabel>

#include "app/main_form.h"
#include "platform/win/cp1250_qstring.h"

namespace {

void SetCaption(QObject* target, const QString& text) {
  if (auto* action = qobject_cast<QAction*>(target)) {
    action->setText(text);
  } else if (auto* widget = qobject_cast<QWidget*>(target)) {
    if (widget->isWindow())
      widget->setWindowTitle(text);
    else if (auto* label = qobject_cast<QLabel*>(widget))
      label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
      button->setText(text);
  }
}

void SetHint(QObject* target, const QString& text) {
  if (auto* action = qobject_cast<QAction*>(target))
    action->setToolTip(text);
  else if (auto* widget = qobject_cast<QWidget*>(target))
    widget->setToolTip(text);
}

}  // namespace

void TMainForm::ApplyTexts(const WindowTexts& texts) {
  for (const WindowText& item : texts.Items) {
    const QString name = QString::fromLatin1(item.Control.data(), static_cast<qsizetype>(item.Control.size()));
    QObject* target = findChild<QAction*>(name);
    if (!target) target = findChild<QWidget*>(name);
    if (!target) continue;
    const QString text = Cp1250ToQString(item.Text);
    if (item.Property == TextProperty::Caption)
      SetCaption(target, text);
    else
      SetHint(target, text);
  }
}

void TMainForm::CopyPopupTwins() {
  for (const auto& [popup, twin] : PopupMenuTwins) {
    QAction* item = findChild<QAction*>(QString::fromLatin1(popup.data(), static_cast<qsizetype>(popup.size())));
    QAction* source = findChild<QAction*>(QString::fromLatin1(twin.data(), static_cast<qsizetype>(twin.size())));
    if (item && source) item->setText(source->text());
  }
}

void TMainForm::ApplyWindowTexts(const WindowTexts& texts) {
  // Qt's own buttons and dialogs follow the language too (the map control holds the language
  // being applied).
  qtTranslations_.Use(MapControl ? MapControl->UiLanguage : -1);
  ApplyTexts(texts);
  CopyPopupTwins();
  repaint();
}
