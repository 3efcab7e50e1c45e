#pragma once
// The printer: the print dialog, printer set-up, and documents of pages drawn on a canvas.
// QtPrintService prints on a system printer or into a PDF file through QPrinter;
// RecordingPrintService answers the dialogs from a script and keeps each page's drawing calls;
// its jobs must end before it is destroyed.
#include <QPrinter>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/printer_canvas.h"
#include "platform/win/recording_canvas.h"

enum class PageOrientation : uint8_t { Portrait, Landscape };

// One document from BeginDoc to EndDoc. Its canvas draws in device pixels of the page.
class PrintJob {
 public:
  virtual ~PrintJob() = default;
  virtual PageCanvas& Page() = 0;
  virtual int PageWidth() const = 0;  // device pixels
  virtual int PageHeight() const = 0;
  virtual int PageNumber() const = 0;  // 1 on the first page
  virtual void NewPage() = 0;
  // Finishes the document; the job draws nothing afterwards. Destroying an unfinished job ends it.
  virtual void EndDoc() = 0;
};

class PrintService {
 public:
  virtual ~PrintService() = default;
  // The print dialog, set for one copy of page 1 to 1; false when cancelled.
  virtual bool RunPrintDialog() = 0;
  // The printer set-up dialog: the choice of printer and its properties (paper, orientation),
  // which every later document and print dialog start from; false when cancelled (the printer
  // stays as it was).
  virtual bool RunPrinterSetup() = 0;
  // Starts a document with this job title (code page 1250); null when the printer cannot start.
  virtual std::unique_ptr<PrintJob> BeginDoc(const std::string& title, PageOrientation orientation) = 0;
};

class QtPrintService : public PrintService {
 public:
  explicit QtPrintService(QWidget* dialogParent = nullptr);
  // Prints into this PDF file instead of the system printer (an empty path goes back).
  void PrintToPdf(const QString& path);
  QPrinter& Printer() { return printer_; }

  bool RunPrintDialog() override;
  bool RunPrinterSetup() override;
  std::unique_ptr<PrintJob> BeginDoc(const std::string& title, PageOrientation orientation) override;

 private:
  QWidget* dialogParent_;
  QPrinter printer_;
};

class RecordingPrintService : public PrintService {
 public:
  struct Document {
    std::string Title;
    std::string Printer;  // the printer it went to
    PageOrientation Orientation = PageOrientation::Portrait;
    std::vector<std::vector<CanvasCall>> Pages;  // the calls of each page
    bool Ended = false;
  };

  // Answers of the two dialogs in order; when used up, the dialog counts as cancelled.
  std::deque<bool> PrintDialogAnswers;
  std::deque<bool> SetupAnswers;
  int PrintDialogRuns = 0;
  int SetupRuns = 0;
  // The printer documents go to; an accepted set-up dialog chooses the next name of
  // SetupPrinterChoices, when there is one.
  std::string PrinterName = "default";
  std::deque<std::string> SetupPrinterChoices;
  // The page every document gets, in device pixels (A4 at 300 pixels per inch, portrait).
  int PageWidthPortrait = 2480;
  int PageHeightPortrait = 3508;
  std::deque<Document> Documents;  // a deque: running jobs keep references into it

  bool RunPrintDialog() override;
  bool RunPrinterSetup() override;
  std::unique_ptr<PrintJob> BeginDoc(const std::string& title, PageOrientation orientation) override;
};
