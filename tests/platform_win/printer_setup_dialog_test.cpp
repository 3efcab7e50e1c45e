// The printer set-up of the program's printer: the platform's printer dialog with its choice of
// printer, confirmed with OK rather than Print; the printer chosen there is the service's
// printer afterwards, a cancelled dialog leaves it as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "platform/win/print_service.h"
#include "tests/fixtures/temp_dir.h"

namespace {

// Runs answer on the printer dialog once it is up. Any other window still open after some
// seconds is closed, so that a dialog the test does not know cannot hold it.
bool RunSetupAnswering(QtPrintService& printer, const std::function<void(QPrintDialog&)>& answer) {
  bool answered = false;
  int ticks = 0;
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()); dialog && !answered) {
      answered = true;
      answer(*dialog);
    } else if (++ticks > 500) {
      for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* other = qobject_cast<QDialog*>(window)) other->reject();
    }
  });
  timer.start();
  const bool accepted = printer.RunPrinterSetup();
  EXPECT_TRUE(answered) << "no printer dialog";
  return accepted;
}

TEST(PrinterSetupDialog, ChoosesThePrinterThatLaterDocumentsGoTo) {
  TempDir dir;
  const QString path = QString::fromStdString((dir / "chosen.pdf").string());
  QtPrintService printer;
  const QString name = printer.Printer().printerName(), file = printer.Printer().outputFileName();

  // Cancelled: the printer stays.
  EXPECT_FALSE(RunSetupAnswering(printer, [](QPrintDialog& dialog) { dialog.reject(); }));
  EXPECT_EQ(printer.Printer().printerName(), name);
  EXPECT_EQ(printer.Printer().outputFileName(), file);

  // The file printer (the one every system has) chosen and confirmed.
  EXPECT_TRUE(RunSetupAnswering(printer, [&](QPrintDialog& dialog) {
    EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintPageRange)) << "no page range in a set-up";
    auto* printers = dialog.findChild<QComboBox*>("printers");
    ASSERT_NE(printers, nullptr) << "the choice of printer";
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Ok)->text(), "OK");
    printers->setCurrentIndex(printers->count() - 1);  // "Print to File (PDF)" comes last
    if (auto* file = dialog.findChild<QLineEdit*>("filename")) file->setText(path);
    dialog.accept();
  }));
  EXPECT_EQ(printer.Printer().outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(printer.Printer().outputFileName(), path);
  {
    auto job = printer.BeginDoc("ZOMA 4.1", PageOrientation::Portrait);
    ASSERT_NE(job, nullptr);
    job->Page().TextOut(100, 100, "1");
  }
  EXPECT_TRUE(QFile::exists(path));
}

}  // namespace
