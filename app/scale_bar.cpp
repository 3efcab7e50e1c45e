/*
 * Turns a scale index into the texts that name the scale and into a ruler for the map's current
 * view. The index picks a division in map units, the map's ScreenX turns it into pixels, and the
 * ticks stand at multiples of that width. The widget lets its callback draw on an off-screen
 * image, then copies the finished picture to the screen.
 */
#include "app/scale_bar.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <array>

#include "app/main_form.h"
#include "engine/common.h"
#include "engine/datafiles/old_format.h"
#include "engine/map_engine.h"
#include "platform/win/canvas_font.h"
#include "platform/win/image_canvas.h"

namespace {

constexpr std::array<int, 9> Denominators = {10000000, 5000000, 3000000, 1000000, 500000, 250000, 100000, 50000, 25000};
constexpr uint32_t Black = 0x00000000, White = 0x00FFFFFF;

}  // namespace

// Clamping comes before the subtraction, so the array index stays within 0 to 8: 0 reads the first
// entry, 12 the last.
int ScaleDenominator(int scaleIndex) { return Denominators[static_cast<size_t>(std::clamp(scaleIndex, 1, 9) - 1)]; }

ScaleBarDivision ScaleBarDivisionOf(int scaleIndex, char decimalSeparator) {
  // The bar's length in km is u x 10, which is also one division in map units.
  if (scaleIndex <= 3) return {1000, FormatFixed(1000, 3, 0, decimalSeparator) + " KM"};
  if (scaleIndex <= 5) return {100, FormatFixed(100, 3, 0, decimalSeparator) + " KM"};
  if (scaleIndex <= 7) return {10, FormatFixed(10, 3, 0, decimalSeparator) + " KM"};
  return {1, FormatFixed(1.0, 2, 1, decimalSeparator) + " KM"};
}

std::string ScaleLabelCaption(int scaleIndex, char thousandSeparator, char decimalSeparator) {
  return "1:" + FormatNumber(ScaleDenominator(scaleIndex), 0, thousandSeparator, decimalSeparator, 9);
}

// 10,000,000 fills the ten characters exactly, so the lines are equally long and FillScaleList can
// take its width from the first.
std::string ScaleListLine(int scaleIndex, char thousandSeparator, char decimalSeparator) {
  return " 1 : " + FormatNumber(ScaleDenominator(scaleIndex), 0, thousandSeparator, decimalSeparator, 10);
}

void PaintScaleBar(Canvas& canvas, const MapEngine& map, char decimalSeparator) {
  const ScaleBarDivision division = ScaleBarDivisionOf(map.ScaleIndex, decimalSeparator);
  canvas.Font.Name = "Times New Roman";
  canvas.Font.Bold = true;
  canvas.Font.Color = Black;
  canvas.Font.Size = 10;
  canvas.Pen.Color = Black;
  canvas.TextOut(1, 2, division.Text);
  // Measured while the font is still size 10, so the ruler starts two letters clear of the
  // caption.
  const int x0 = canvas.TextWidth(division.Text + "AA");
  // Pixels per division, as the distance between two points on the current view. Every tick is
  // placed from this whole number: at w = 25, tick 10 is at x0 + 250 and each half tick 12 pixels
  // past its full one.
  const int w = map.ScreenX(map.CentreX + static_cast<uint32_t>(division.MapUnits)) - map.ScreenX(map.CentreX);
  canvas.Font.Size = 6;
  canvas.Pen = {Black, 1, CanvasPenStyle::Solid, CanvasPenMode::Copy};
  canvas.MoveTo(x0, 0);
  canvas.LineTo(x0 + 10 * w, 0);
  for (int t = 0; t <= 10; ++t) {
    canvas.MoveTo(x0 + t * w, 0);
    canvas.LineTo(x0 + t * w, 10);
    canvas.TextOut(x0 + t * w - 1, 9, std::to_string(t));
  }
  for (int t = 0; t <= 9; ++t) {
    canvas.MoveTo(x0 + t * w + w / 2, 0);
    canvas.LineTo(x0 + t * w + w / 2, 5);
  }
  // A white twin of every tick, one pixel right and one lower, so the bar stands out.
  canvas.Pen.Color = White;
  for (int t = 0; t <= 10; ++t) {
    canvas.MoveTo(x0 + t * w + 1, 1);
    canvas.LineTo(x0 + t * w + 1, 10);
  }
  for (int t = 0; t <= 9; ++t) {
    canvas.MoveTo(x0 + t * w + w / 2 + 1, 1);
    canvas.LineTo(x0 + t * w + w / 2 + 1, 5);
  }
}

void TMainForm::pbxSkalaPaint(Canvas& canvas) const {
  if (MapControl) PaintScaleBar(canvas, *MapControl, services_.DecimalSeparator);
}

TScaleBar::TScaleBar(QWidget* parent) : QWidget(parent) {}

void TScaleBar::paintEvent(QPaintEvent*) {
  if (width() <= 0 || height() <= 0) return;
  ImageCanvas canvas(width(), height(), ScreenPixelsPerInch > 0 ? ScreenPixelsPerInch : 96);
  canvas.Brush = {FromQRgb(palette().color(backgroundRole()).rgb()), CanvasBrushStyle::Solid};
  canvas.FillRect({0, 0, width(), height()});
  if (OnPaint) OnPaint(canvas);
  QPainter painter(this);
  painter.drawImage(0, 0, canvas.Image());
}

// A press that is dragged off the widget and let go outside it is no click.
void TScaleBar::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick) OnClick();
}
