/*
 * Drives a dialog without a blocking exec(): Run shows it, then alternates scripted steps with
 * event processing until it is hidden. The helper functions below build such steps.
 */
#include "platform/win/dialog_runner.h"

#include <QAbstractButton>
#include <QCoreApplication>

int ScriptedDialogRunner::Run(QDialog& dialog) {
  const QString name =
      dialog.objectName().isEmpty() ? QString::fromLatin1(dialog.metaObject()->className()) : dialog.objectName();
  Shown.push_back(name.toStdString());
  // Set beforehand, so a dialog that is merely hidden by a step counts as rejected.
  dialog.setResult(QDialog::Rejected);
  dialog.show();
  QCoreApplication::processEvents();
  while (dialog.isVisible()) {
    if (steps_.empty()) {
      ++UnscriptedRuns;
      dialog.done(QDialog::Rejected);
      break;
    }
    const Step step = std::move(steps_.front());
    // Removed before it runs, because the step may open another dialog whose nested Run takes the
    // following steps from this queue.
    steps_.pop_front();
    step(dialog);
    QCoreApplication::processEvents();
  }
  return dialog.result();
}

ScriptedDialogRunner::Step AcceptDialog() {
  return [](QDialog& dialog) { dialog.accept(); };
}

ScriptedDialogRunner::Step RejectDialog() {
  return [](QDialog& dialog) { dialog.reject(); };
}

ScriptedDialogRunner::Step ClickButton(const QString& objectName) {
  return [objectName](QDialog& dialog) {
    if (auto* button = dialog.findChild<QAbstractButton*>(objectName))
      button->click();
    else
      dialog.done(QDialog::Rejected);
  };
}
