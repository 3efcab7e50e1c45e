#include "platform/win/message_service.h"

#include <QMessageBox>

#include "platform/win/cp1250_qstring.h"

namespace {

QString BoxText(const std::string& cp1250) {
  QString text = Cp1250ToQString(cp1250);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

}  // namespace

void QtMessageService::ShowMessage(MessageKind kind, const std::string& text) {
  const QMessageBox::Icon icon = kind == MessageKind::Error     ? QMessageBox::Critical
                                 : kind == MessageKind::Warning ? QMessageBox::Warning
                                                                : QMessageBox::Information;
  QMessageBox box(icon, Cp1250ToQString(title_), BoxText(text), QMessageBox::Ok, parent_);
  // Plain text: an '&' or a '<' in a message shows as it stands.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool QtMessageService::Confirm(const std::string& text) {
  QMessageBox box(QMessageBox::Question, Cp1250ToQString(title_), BoxText(text), QMessageBox::Yes | QMessageBox::No,
                  parent_);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}
