#pragma once
// The user at the platform's own file dialog: the next file dialog that opens gets text typed
// into its file name box and is accepted, as with Enter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

// shownName, when given, receives the name the dialog showed before the typing.
inline void TypeIntoNextFileDialog(const QString& text, QString* shownName = nullptr) {
  QTimer::singleShot(0, [text, shownName] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr) << "no file dialog open";
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    if (shownName) *shownName = edit->text();
    edit->setText(text);
    static_cast<QDialog*>(dialog)->accept();  // the file dialog's own accept, as its button
  });
}
