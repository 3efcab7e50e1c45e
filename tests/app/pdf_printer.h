#pragma once
// The platform's printer writing each document into the next of a list of PDF files, its
// dialogs answered with OK.
#include <QString>
#include <deque>
#include <memory>
#include <string>

#include "platform/win/print_service.h"

class PdfPrinter : public PrintService {
 public:
  explicit PdfPrinter(std::deque<QString> files) : files_(std::move(files)) {}
  bool RunPrintDialog() override { return true; }
  bool RunPrinterSetup() override { return true; }
  std::unique_ptr<PrintJob> BeginDoc(const std::string& title, PageOrientation orientation) override {
    if (files_.empty()) return nullptr;
    printer_.PrintToPdf(files_.front());
    files_.pop_front();
    return printer_.BeginDoc(title, orientation);
  }

 private:
  std::deque<QString> files_;
  QtPrintService printer_;
};
