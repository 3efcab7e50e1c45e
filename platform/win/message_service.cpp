#include "platform/win/message_service.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "platform/win/cp1250_qstring.h"
#include "platform/win/title_bar_width.h"

namespace {

QString BoxText(const std::string& cp1250) {
  QString text = Cp1250ToQString(cp1250);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

// A short message would make the box narrower than its caption, which the title bar then cuts.
void KeepCaptionWhole(QMessageBox& box) {
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(TitleBarWidth(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

void QtMessageService::ShowMessage(MessageKind kind, const std::string& text) {
  const QMessageBox::Icon icon = kind == MessageKind::Error     ? QMessageBox::Critical
                                 : kind == MessageKind::Warning ? QMessageBox::Warning
                                                                : QMessageBox::Information;
  QMessageBox box(icon, Cp1250ToQString(title_), BoxText(text), QMessageBox::Ok, parent_);
  // Plain text: an '&' or a '<' in a message shows as it stands.
  box.setTextFormat(Qt::PlainText);
  KeepCaptionWhole(box);
  box.exec();
}

bool QtMessageService::Confirm(const std::string& text) {
  QMessageBox box(QMessageBox::Question, Cp1250ToQString(title_), BoxText(text), QMessageBox::Yes | QMessageBox::No,
                  parent_);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Yes);
  KeepCaptionWhole(box);
  return box.exec() == QMessageBox::Yes;
}
