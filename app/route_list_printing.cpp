// Printing the route list (btnLista): the statistics at the top of the first page, then the
// route lines, on portrait pages of L = page height div lh - 3 rows; every later page starts
// with the two header lines at rows 5 and 6. Lengths are printer pixels.
#include <cmath>

#include "app/app_title.h"
#include "app/main_form.h"
#include "app/utvonal_form.h"
#include "engine/common.h"
#include "platform/win/print_service.h"

namespace {

constexpr uint32_t Black = 0x00000000, White = 0x00FFFFFF;
constexpr int LeftMargin = 100;

void SetFont(Canvas& canvas, const std::string& face, bool bold, bool italic) {
  canvas.Font = CanvasFont{};
  canvas.Font.Name = face;
  canvas.Font.Size = 8;
  canvas.Font.Bold = bold;
  canvas.Font.Italic = italic;
  canvas.Font.Color = Black;
  canvas.Brush = {White, CanvasBrushStyle::Solid};
}

}  // namespace

void TUtvonalForm::PrintRouteLine(int line, Canvas& canvas, int x, int y) const {
  if (line < 0 || static_cast<size_t>(line) >= lists_.Eredmeny.size()) return;
  const std::string& text = lists_.Eredmeny[static_cast<size_t>(line)];
  const int w = canvas.TextWidth("o");
  const int kmWidth = canvas.TextWidth(text.size() > 26 ? text.substr(26, 4) : std::string());
  for (const RouteLinePiece& piece : RouteLinePieces(text, w, kmWidth))
    if (!piece.Text.empty()) canvas.TextOut(x + piece.X, y, piece.Text);
}

void TUtvonalForm::btnListaClick() {
  // The main window's printer, the one its printer set-up chose; a printer of its own only for a
  // list without a main window.
  PrintService* printer = Printer;
  if (!printer && MainForm()) printer = &MainForm()->PrinterService();
  if (!printer) {
    if (!ownPrinter_) ownPrinter_ = std::make_unique<QtPrintService>(this);
    printer = ownPrinter_.get();
  }
  if (!printer->RunPrintDialog()) return;
  std::unique_ptr<PrintJob> job = printer->BeginDoc(ApplicationTitle, PageOrientation::Portrait);
  if (!job) return;
  Canvas& page = job->Page();
  SetFont(page, "Courier New", true, false);
  // A font without height would give no rows at all: one pixel is the least a row takes.
  const int lh = std::max(1, static_cast<int>(std::nearbyint(1.2 * page.TextHeight("I"))));
  const int rows = job->PageHeight() / lh - 3;
  auto footer = [&] {
    SetFont(page, "Times New Roman", true, true);
    const int y = job->PageHeight() - 2 * lh;
    page.TextOut(20, y, ApplicationTitle);
    page.TextOut(job->PageWidth() / 2, y, std::to_string(job->PageNumber()));
  };

  const std::vector<std::string>& stats = lists_.Statiszt;
  for (size_t i = 0; i < stats.size(); ++i) page.TextOut(LeftMargin, (5 + static_cast<int>(i)) * lh, stats[i]);
  SetFont(page, CeFontName, false, false);
  int row = 5 + static_cast<int>(stats.size()) + 1;
  const int lines = static_cast<int>(lists_.Eredmeny.size());
  for (int i = 0; i < lines; ++i) {
    if (row >= rows) {
      footer();
      job->NewPage();
      SetFont(page, CeFontName, false, false);
      PrintRouteLine(0, page, LeftMargin, 5 * lh);
      PrintRouteLine(1, page, LeftMargin, 6 * lh);
      row = 7;
    }
    PrintRouteLine(i, page, LeftMargin, row * lh);
    ++row;
  }
  footer();
  job->EndDoc();
}
