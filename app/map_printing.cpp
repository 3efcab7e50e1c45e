/*
 * Prints through the same RedrawMap that draws the screen, on a page whose mapping turns picture
 * units into device pixels. LabelFontScale is shared with the drawing code, so it is changed for
 * that one redraw and returns to 1.0 on success and on failure alike.
 */
#include "app/map_printing.h"

#include <cmath>
#include <memory>

#include "app/app_title.h"
#include "app/main_form.h"
#include "engine/common.h"
#include "engine/map_engine.h"

namespace {

constexpr uint32_t Black = 0x00000000, White = 0x00FFFFFF;

}  // namespace

double PrintLabelFontScale(int pageWidth) {
  return pageWidth > 0 ? static_cast<double>(MapEngine::PictureWidth) / pageWidth : 1.0;
}

void TMainForm::mnuNyomtatClick() {
  if (!MapControl || !services_.Printer->RunPrintDialog()) return;
  std::unique_ptr<PrintJob> job = services_.Printer->BeginDoc(ApplicationTitle, PageOrientation::Landscape);
  if (!job) return;
  PageCanvas& page = job->Page();
  // A failure on the page is passed over: the document ends with what was drawn.
  try {
    page.SetIsotropicMapping(MapEngine::PictureWidth, MapEngine::PictureHeight, job->PageWidth(), job->PageHeight());
    LabelFontScale = PrintLabelFontScale(job->PageWidth());
    RedrawMap(page);
    LabelFontScale = 1.0;
    page.Pen = {Black, 3, CanvasPenStyle::Solid, CanvasPenMode::Copy};
    page.Brush.Style = CanvasBrushStyle::Clear;
    page.Rectangle(0, 0, MapEngine::PictureWidth + 1, MapEngine::PictureHeight + 1);
    page.ResetMapping();
    page.Font = CanvasFont{};
    page.Font.Name = "Times New Roman";
    page.Font.Size = 8;
    page.Font.Bold = true;
    page.Font.Italic = true;
    page.Font.Color = Black;
    page.Brush = {White, CanvasBrushStyle::Solid};
    // Measured after the font is set and the mapping reset, so it is in device pixels: a text
    // height of 100 puts the footer 120 above the page's bottom.
    const int footerTop = job->PageHeight() - static_cast<int>(std::nearbyint(1.2 * page.TextHeight("K")));
    page.TextOut(0, footerTop, ApplicationTitle);
  } catch (...) {
    LabelFontScale = 1.0;
    page.ResetMapping();
    SetCursor(CursorShape::Default);
  }
  job->EndDoc();
}
