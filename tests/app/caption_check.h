#pragma once
// Finds the texts of a window that its controls cut: every visible label, button, check box,
// radio item, group title, tab and filled edit is compared, through the font metrics of its
// own font (the style's indicator and margins included), with the room its control has, and
// every such control with the room that its parents and its siblings leave it.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

namespace caption_check {

inline std::string Name(const QWidget* w) {
  const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
  return name.toStdString();
}

inline std::string SizeText(QSize s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); }

// The room that a push button's caption and icon need: the text in the button's font with the
// style's margins and frame. The least width that the style gives every captioned button is
// left out: a button narrower than that still shows its caption whole.
inline QSize PushButtonNeeds(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  if (button.isDefault()) option.features |= QStyleOptionButton::DefaultButton;
  if (button.autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
  const QFontMetrics metrics(button.font());
  QSize contents = metrics.size(Qt::TextShowMnemonic, button.text());
  if (!button.icon().isNull()) {
    contents.rwidth() += button.iconSize().width() + 4;
    contents.setHeight(std::max(contents.height(), button.iconSize().height()));
  }
  return button.style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, &button);
}

// What a control's text needs, or nothing for a control without a text to check.
inline std::optional<QSize> TextNeeds(const QWidget& w, QString& text) {
  if (const auto* label = qobject_cast<const QLabel*>(&w)) {
    text = label->text();
    if (text.isEmpty()) return std::nullopt;
    // A wrapped text needs the height of its lines in the label's width.
    if (label->wordWrap()) return QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()));
    return label->sizeHint();
  }
  if (const auto* button = qobject_cast<const QPushButton*>(&w)) {
    text = button->text();
    if (text.isEmpty() && button->icon().isNull()) return std::nullopt;
    return PushButtonNeeds(*button);
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
    // Check boxes and radio items: the text beside the style's indicator.
    text = button->text();
    return text.isEmpty() ? std::nullopt : std::optional<QSize>(button->sizeHint());
  }
  if (const auto* group = qobject_cast<const QGroupBox*>(&w)) {
    // The title with its frame, and the group's contents at their least.
    text = group->title();
    return group->minimumSizeHint();
  }
  if (const auto* bar = qobject_cast<const QTabBar*>(&w)) {
    // Every tab at its full width, without scroll buttons or shortened captions.
    for (int i = 0; i < bar->count(); ++i) text += bar->tabText(i) + QLatin1Char('|');
    return bar->sizeHint();
  }
  if (const auto* edit = qobject_cast<const QLineEdit*>(&w)) {
    text = edit->text();
    if (text.isEmpty()) return std::nullopt;
    const int frame =
        edit->hasFrame() ? 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
    const QMargins margins = edit->textMargins();
    // The line edit keeps 2 pixels between its frame and the text on each side.
    // A spin box's edit has no frame and the spin box's own height: its text needs one line.
    const bool inSpinBox = qobject_cast<const QAbstractSpinBox*>(edit->parentWidget()) != nullptr;
    return QSize(QFontMetrics(edit->font()).horizontalAdvance(text) + frame + margins.left() + margins.right() + 4,
                 inSpinBox ? QFontMetrics(edit->font()).height() : edit->minimumSizeHint().height());
  }
  return std::nullopt;
}

inline bool InsideScrolledContents(const QWidget& w, const QWidget& window) {
  for (const QWidget* p = w.parentWidget(); p && p != &window; p = p->parentWidget())
    if (qobject_cast<const QAbstractScrollArea*>(p)) return true;
  return false;
}

// One line per cut text: the control, its text, what it needs and what it has. checkedCount,
// when given, receives the number of controls checked.
inline std::vector<std::string> CutTexts(const QWidget& window, const std::vector<QString>& fullLineLists = {},
                                         int* checkedCount = nullptr) {
  std::vector<std::string> cut;
  std::vector<const QWidget*> checked;
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisible() || w->isWindow() || InsideScrolledContents(*w, window)) continue;
    QString text;
    const std::optional<QSize> needs = TextNeeds(*w, text);
    if (!needs) continue;
    checked.push_back(w);
    const std::string what = Name(w) + " \"" + text.toStdString() + "\"";
    if (needs->width() > w->width() || needs->height() > w->height())
      cut.push_back(what + " needs " + SizeText(*needs) + ", has " + SizeText(w->size()));
    // Within every parent up to the window.
    QRect r = w->rect();
    for (const QWidget* p = w; p != &window && p->parentWidget(); p = p->parentWidget()) {
      r.translate(p->pos());
      if (!p->parentWidget()->rect().contains(r)) {
        cut.push_back(what + " lies outside " + Name(p->parentWidget()));
        break;
      }
    }
  }
  // No two checked controls of one parent overlap.
  for (size_t i = 0; i < checked.size(); ++i)
    for (size_t j = i + 1; j < checked.size(); ++j)
      if (checked[i]->parentWidget() == checked[j]->parentWidget() &&
          checked[i]->geometry().intersects(checked[j]->geometry()))
        cut.push_back(Name(checked[i]) + " overlaps " + Name(checked[j]));
  if (checkedCount) *checkedCount = static_cast<int>(checked.size());
  // Lists whose lines must show whole without scrolling sideways.
  for (const QString& name : fullLineLists) {
    const auto* list = window.findChild<QListWidget*>(name);
    if (!list || !list->isVisible()) continue;
    const int widest = list->sizeHintForColumn(0);
    if (widest > list->viewport()->width())
      cut.push_back(name.toStdString() + " lines need " + std::to_string(widest) + ", the list shows " +
                    std::to_string(list->viewport()->width()));
  }
  return cut;
}

}  // namespace caption_check
