#include "platform/win/print_service.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPushButton>

#include "platform/win/cp1250_qstring.h"

namespace {

class QtPrintJob : public PrintJob {
 public:
  explicit QtPrintJob(QPrinter& printer) : printer_(printer), canvas_(printer) {}
  PageCanvas& Page() override { return canvas_; }
  int PageWidth() const override { return canvas_.PageWidth(); }
  int PageHeight() const override { return canvas_.PageHeight(); }
  int PageNumber() const override { return page_; }
  void NewPage() override {
    if (!canvas_.IsActive()) return;
    printer_.newPage();
    ++page_;
  }
  void EndDoc() override { canvas_.End(); }
  bool Started() const { return canvas_.IsActive(); }

 private:
  QPrinter& printer_;
  PrinterCanvas canvas_;
  int page_ = 1;
};

class RecordingPrintJob : public PrintJob {
 public:
  RecordingPrintJob(RecordingPrintService::Document& document, int width, int height)
      : document_(document), width_(width), height_(height), canvas_(width, height) {}
  ~RecordingPrintJob() override { EndDoc(); }
  PageCanvas& Page() override { return canvas_; }
  int PageWidth() const override { return width_; }
  int PageHeight() const override { return height_; }
  int PageNumber() const override { return static_cast<int>(document_.Pages.size()) + 1; }
  void NewPage() override {
    if (document_.Ended) return;
    document_.Pages.push_back(std::move(canvas_.Calls));
    canvas_.Calls.clear();
  }
  void EndDoc() override {
    if (document_.Ended) return;
    document_.Pages.push_back(std::move(canvas_.Calls));
    canvas_.Calls.clear();
    document_.Ended = true;
  }

 private:
  RecordingPrintService::Document& document_;
  int width_, height_;
  RecordingCanvas canvas_;
};

bool NextAnswer(std::deque<bool>& answers) {
  if (answers.empty()) return false;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

}  // namespace

// The map is drawn in its 1200 x 800 picture coordinates mapped onto the page, and its label
// sizes are scaled by the picture-to-page ratio and rounded to whole points. At a printer's own
// resolution (1200 dpi and more) that ratio is below 0.1 and every label rounds to the same
// point or two; at screen resolution the page is about as wide as the picture, the ratio stays
// near 1 and the labels keep their sizes relative to the map and to each other.
QtPrintService::QtPrintService(QWidget* dialogParent)
    : dialogParent_(dialogParent), printer_(QPrinter::ScreenResolution) {}

void QtPrintService::PrintToPdf(const QString& path) {
  printer_.setOutputFormat(path.isEmpty() ? QPrinter::NativeFormat : QPrinter::PdfFormat);
  printer_.setOutputFileName(path);
}

bool QtPrintService::RunPrintDialog() {
  printer_.setCopyCount(1);
  printer_.setFromTo(1, 1);
  QPrintDialog dialog(&printer_, dialogParent_);
  dialog.setMinMax(1, 1);
  return dialog.exec() == QDialog::Accepted;
}

bool QtPrintService::RunPrinterSetup() {
  // The platform's printer dialog on the one printer every document prints on: the printer to
  // use and its properties, without the page range and copies of one print run.
  QPrintDialog dialog(&printer_, dialogParent_);
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  dialog.setWindowTitle(QCoreApplication::translate("QPrintWidget", "Printer"));
  // It chooses and prints nothing: its button is the platform's OK, not Print.
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
    if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
      ok->setText(QCoreApplication::translate("QPlatformTheme", "OK"));
  return dialog.exec() == QDialog::Accepted;
}

std::unique_ptr<PrintJob> QtPrintService::BeginDoc(const std::string& title, PageOrientation orientation) {
  printer_.setDocName(Cp1250ToQString(title));
  printer_.setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
  auto job = std::make_unique<QtPrintJob>(printer_);
  if (!job->Started()) return nullptr;
  return job;
}

bool RecordingPrintService::RunPrintDialog() {
  ++PrintDialogRuns;
  return NextAnswer(PrintDialogAnswers);
}

bool RecordingPrintService::RunPrinterSetup() {
  ++SetupRuns;
  if (!NextAnswer(SetupAnswers)) return false;
  if (!SetupPrinterChoices.empty()) {
    PrinterName = SetupPrinterChoices.front();
    SetupPrinterChoices.pop_front();
  }
  return true;
}

std::unique_ptr<PrintJob> RecordingPrintService::BeginDoc(const std::string& title, PageOrientation orientation) {
  Document& document = Documents.emplace_back();
  document.Title = title;
  document.Printer = PrinterName;
  document.Orientation = orientation;
  const bool landscape = orientation == PageOrientation::Landscape;
  return std::make_unique<RecordingPrintJob>(document, landscape ? PageHeightPortrait : PageWidthPortrait,
                                             landscape ? PageWidthPortrait : PageHeightPortrait);
}
