// The page canvas: the same figures as the image canvas where the device has pixels, the
// isotropic mapping of the printed map, fonts at the printer's resolution, and a real document
// printed into a PDF file.
#include <gtest/gtest.h>

#include <QFile>
#include <climits>

#include "platform/win/canvas_font.h"
#include "platform/win/print_service.h"
#include "tests/fixtures/temp_dir.h"
#include "tests/platform_win/frame_text.h"

namespace {

// One PixelChar per pixel and one string per scanline, so a failed comparison prints both pictures
// as readable rows.
std::vector<std::string> ImageRows(const QImage& image) {
  std::vector<std::string> rows;
  for (int y = 0; y < image.height(); ++y) {
    std::string row;
    for (int x = 0; x < image.width(); ++x) row += PixelChar(FromQRgb(image.pixel(x, y)));
    rows.push_back(row);
  }
  return rows;
}

// Takes the base Canvas so that the same calls reach both kinds of canvas, and sets the whole pen
// and brush first, so that differing defaults cannot show up as differing pixels.
void DrawShapes(Canvas& canvas) {
  canvas.Pen = {Black, 1, CanvasPenStyle::Solid, CanvasPenMode::Copy};
  canvas.Brush = {Red, CanvasBrushStyle::Solid};
  canvas.Rectangle(1, 1, 6, 5);
  canvas.Brush.Color = Green;
  canvas.FillRect({7, 1, 9, 3});
  canvas.MoveTo(1, 7);
  canvas.LineTo(9, 7);
}

// The smallest box holding every pixel that is not white.
QRect InkBox(const QImage& image) {
  // A default QRect is null, and uniting with it yields the other rectangle: the first inked pixel
  // becomes the box. An all-white image gives back the null box.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) box |= QRect(x, y, 1, 1);
  return box;
}

TEST(PrinterCanvas, DrawsTheImageCanvasFiguresOnADeviceWithPixels) {
  ImageCanvas reference(16, 9);
  DrawShapes(reference);
  QImage page(16, 9, QImage::Format_RGB32);
  page.fill(Qt::white);
  {
    // The inner scope destroys the canvas, and with it the painting on the page, before the pixels
    // are read.
    PrinterCanvas canvas(page, 96);
    DrawShapes(canvas);
  }
  EXPECT_EQ(ImageRows(page), ImageRows(reference.Image()));

  // Qt shapes its ellipses its own way (a pixel narrower at times), but within the same box:
  // right and bottom edge outside.
  ImageCanvas round(12, 10);
  QImage roundPage(12, 10, QImage::Format_RGB32);
  roundPage.fill(Qt::white);
  {
    PrinterCanvas canvas(roundPage, 96);
    canvas.Ellipse(1, 1, 10, 9);
  }
  round.Ellipse(1, 1, 10, 9);
  // QRect made from two points includes both corners. With right 10 and bottom 9 outside, the last
  // column and row are 9 and 8.
  const QRect box(QPoint(1, 1), QPoint(9, 8));
  EXPECT_EQ(InkBox(round.Image()), box);
  EXPECT_TRUE(box.contains(InkBox(roundPage)));
  EXPECT_EQ(InkBox(roundPage).topLeft(), box.topLeft());
}

TEST(PrinterCanvas, PensBeyondTheWidestDrawAtTheWidest) {
  auto draw = [](int width) {
    QImage page(140, 140, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
      PrinterCanvas canvas(page, 96);
      canvas.Pen = {Black, width, CanvasPenStyle::Solid, CanvasPenMode::Copy};
      canvas.MoveTo(10, 70);
      canvas.LineTo(130, 70);
      // The second figure takes the other pen style, so the limit is tested on a plain line and on
      // an inside frame.
      canvas.Pen.Style = CanvasPenStyle::InsideFrame;
      canvas.Brush.Style = CanvasBrushStyle::Clear;
      canvas.Rectangle(20, 20, 120, 120);
    }
    return page;
  };
  const QImage widest = draw(MaxDrawnPenWidth);
  // One pixel less must change the picture. Otherwise the equalities below would hold even if the
  // width had no effect.
  ASSERT_FALSE(widest == draw(MaxDrawnPenWidth - 1));
  for (int width : {1000, INT_MAX}) EXPECT_TRUE(draw(width) == widest) << width;
}

TEST(PrinterCanvas, AnIsotropicMappingScalesBothWaysByTheSmallerRatio) {
  QImage page(240, 100, QImage::Format_RGB32);
  page.fill(Qt::white);
  PrinterCanvas canvas(page, 96);
  canvas.Brush = {Black, CanvasBrushStyle::Solid};
  canvas.SetIsotropicMapping(120, 80, 240, 100);  // ratios 2 and 1.25: 1.25 both ways
  // The clip rectangle is in mapped units: 240 / 1.25 = 192 and 100 / 1.25 = 80. The height fits
  // exactly, the width has room to spare.
  EXPECT_EQ(canvas.ClipRect(), (CanvasRect{0, 0, 192, 80}));
  // 120 x 80 units at 1.25 cover 150 x 100 pixels, so 149,99 is the last black pixel and column
  // 150 stays white.
  canvas.FillRect({0, 0, 120, 80});
  canvas.ResetMapping();
  EXPECT_EQ(canvas.ClipRect(), (CanvasRect{0, 0, 240, 100}));
  canvas.Brush.Color = Red;
  // After the reset a unit is a pixel again. Still scaled by 1.25, this square would start at
  // column 250, beyond the page.
  canvas.FillRect({200, 0, 210, 10});
  // Painting has to end before the page's pixels are read.
  canvas.End();
  EXPECT_EQ(FromQRgb(page.pixel(149, 99)), Black);
  EXPECT_EQ(FromQRgb(page.pixel(150, 50)), White);
  EXPECT_EQ(FromQRgb(page.pixel(209, 9)), Red);
  EXPECT_EQ(FromQRgb(page.pixel(210, 9)), White);
  // Pixel 0,0 is black on the page, yet the canvas does not read it back.
  EXPECT_EQ(canvas.GetPixel(0, 0), NoPixelColor);
}

TEST(PrinterCanvas, PrintsADocumentOfPagesIntoAPdfFile) {
  TempDir dir;
  const QString path = QString::fromStdString((dir / "map.pdf").string());
  QtPrintService printer;
  printer.PrintToPdf(path);
  {
    auto job = printer.BeginDoc("ZOMA 4.1", PageOrientation::Landscape);
    ASSERT_NE(job, nullptr);
    EXPECT_GT(job->PageWidth(), job->PageHeight());
    PageCanvas& canvas = job->Page();
    canvas.Font = {"Times New Roman", 8, true, true, false, false, Black};
    const int resolution = printer.Printer().resolution();
    EXPECT_GE(canvas.TextHeight("K"), FontPixelHeight(8, resolution));
    // From here to ResetMapping coordinates run over 1200 x 800 units, whatever the printer's
    // resolution.
    canvas.SetIsotropicMapping(1200, 800, job->PageWidth(), job->PageHeight());
    canvas.Pen.Width = 3;
    canvas.Brush.Style = CanvasBrushStyle::Clear;
    canvas.Rectangle(0, 0, 1201, 801);
    canvas.ResetMapping();
    // The position is reckoned in device pixels from the page height, so it is right only after
    // ResetMapping.
    canvas.TextOut(0, job->PageHeight() - 2 * canvas.TextHeight("K"), "ZOMA 4.1");
    job->NewPage();
    // The reference was taken on page one; drawing through it here relies on the job keeping the
    // same canvas across NewPage.
    canvas.TextOut(100, 100, "2");
    job->EndDoc();
    EXPECT_EQ(job->PageNumber(), 2);
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray pdf = file.readAll();
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  // A bare "/Type /Page" would also match the "/Type /Pages" node of the page tree, so the
  // character after the name is part of each pattern.
  EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page>") + pdf.count("/Type /Page "), 2) << "two pages";
}

}  // namespace
