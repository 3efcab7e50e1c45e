// Printing the map on one landscape page: the page's drawing on a recording printer, and a real
// PDF file through QPrinter.
#include "app/map_printing.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <fstream>

#include "engine/common.h"
#include "tests/app/app_world.h"

namespace {

TEST(MapPrinting, LabelFontScaleIsTheRealRatioOfMapToPage) {
  EXPECT_DOUBLE_EQ(PrintLabelFontScale(3508), 1200.0 / 3508);
  EXPECT_DOUBLE_EQ(PrintLabelFontScale(2400), 0.5);  // rounded to a whole number it was 0
  EXPECT_DOUBLE_EQ(PrintLabelFontScale(1000), 1.2);
  EXPECT_DOUBLE_EQ(PrintLabelFontScale(0), 1.0);
}

class MapPrintingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.WriteData();
    w.WriteConfig(1, 5, 2);
    w.Dialogs.Add(AcceptDialog());
    w.Start();
    ASSERT_TRUE(w.Form->Ready);
  }
  AppWorld w;
};

TEST_F(MapPrintingTest, CancellingThePrintDialogStartsNoDocument) {
  w.Printer.PrintDialogAnswers = {false};
  w.Form->mnuNyomtatClick();
  EXPECT_EQ(w.Printer.PrintDialogRuns, 1);
  EXPECT_TRUE(w.Printer.Documents.empty());
}

TEST_F(MapPrintingTest, OneLandscapePageWithTheScaledMapItsFrameAndTheFooter) {
  w.Printer.PrintDialogAnswers = {true};
  w.Form->mnuNyomtatClick();
  ASSERT_EQ(w.Printer.Documents.size(), 1u);
  const auto& document = w.Printer.Documents.front();
  EXPECT_EQ(document.Title, "ZOMA 4.1");
  EXPECT_EQ(document.Orientation, PageOrientation::Landscape);
  EXPECT_TRUE(document.Ended);
  ASSERT_EQ(document.Pages.size(), 1u);
  const auto& calls = document.Pages.front();
  ASSERT_FALSE(calls.empty());

  // The map's 1200 x 800 pixels onto the landscape page (3508 x 2480 device pixels).
  EXPECT_EQ(calls.front().Kind, CanvasCallKind::SetIsotropicMapping);
  EXPECT_EQ(calls.front().Points, (std::vector<CanvasPoint>{{1200, 800}, {3508, 2480}}));
  size_t frame = calls.size(), reset = calls.size(), footer = calls.size();
  int mapLines = 0;
  for (size_t i = 0; i < calls.size(); ++i) {
    const CanvasCall& call = calls[i];
    if (call.Kind == CanvasCallKind::Rectangle && call.Rect == CanvasRect{0, 0, 1201, 801} && call.Pen.Width == 3)
      frame = i;
    if (call.Kind == CanvasCallKind::ResetMapping) reset = i;
    if (call.Kind == CanvasCallKind::TextOut && call.Text == "ZOMA 4.1") footer = i;
    if (i < frame && (call.Kind == CanvasCallKind::LineTo || call.Kind == CanvasCallKind::Polyline)) ++mapLines;
  }
  EXPECT_GT(mapLines, 0) << "the map's roads go to the page";
  ASSERT_LT(frame, calls.size());
  EXPECT_LT(frame, reset);
  ASSERT_LT(reset, footer);
  const CanvasCall& title = calls[footer];
  EXPECT_EQ(title.Points[0].X, 0);
  EXPECT_LT(title.Points[0].Y, 2480);
  EXPECT_GT(title.Points[0].Y, 2400);
  EXPECT_TRUE(title.Font.Bold && title.Font.Italic);
  EXPECT_EQ(title.Font.Size, 8);
  EXPECT_EQ(title.Brush.Style, CanvasBrushStyle::Solid);
  // The screen's labels keep their size afterwards.
  EXPECT_EQ(LabelFontScale, 1.0);
}

// The printer as the program has it, its dialog answered yes, printing into a PDF file.
class PdfPrintService : public QtPrintService {
 public:
  bool RunPrintDialog() override { return true; }
};

TEST(MapPrintingToPdf, ThePageHoldsTheMap) {
  AppWorld w;
  PdfPrintService pdf;
  const QString path = QString::fromStdString((w.DataHome / "map.pdf").string());
  pdf.PrintToPdf(path);
  w.Services.Printer = &pdf;
  w.WriteData();
  w.WriteConfig(1, 5, 2);
  w.Dialogs.Add(AcceptDialog());
  w.Start();
  ASSERT_TRUE(w.Form->Ready);
  w.Form->mnuNyomtatClick();

  std::ifstream file(path.toStdString(), std::ios::binary);
  std::string head(5, '\0');
  file.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");
  EXPECT_GT(std::filesystem::file_size(path.toStdString()), 1000u);

  // Where poppler's renderer is installed, the page is looked at too: landscape, with the
  // map's red national roads on it. Without it the file's checks above are the test.
  const QString renderer = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  if (renderer.isEmpty()) return;
  const QString png = QString::fromStdString((w.DataHome / "page").string());
  ASSERT_EQ(QProcess::execute(renderer, {"-r", "40", "-png", "-singlefile", path, png}), 0);
  const QImage page(png + ".png");
  ASSERT_FALSE(page.isNull());
  EXPECT_GT(page.width(), page.height());
  int red = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
    }
  EXPECT_GT(red, 10);
}

}  // namespace
