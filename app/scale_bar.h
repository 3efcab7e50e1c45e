#pragma once
// The scale bar of the status bar (pbxSkala) and the texts that name the scale: ten divisions
// of u km on the current view, numbered 0 to 10, with half-division ticks, labelled with the
// whole bar's length; the scale label "1:" + denominator; the lines of the scale list.
#include <QWidget>
#include <functional>
#include <string>

class Canvas;
class MapEngine;

// The scale denominator of scale index 1..9 (1:10,000,000 .. 1:25,000); indexes outside are
// taken as the nearest end.
int ScaleDenominator(int scaleIndex);

struct ScaleBarDivision {
  int MapUnits;      // one division, in map units of 100 m: 10 u
  std::string Text;  // the whole bar: "1000 KM", "100 KM", " 10 KM", "1.0 KM"
};
// u = 100 km at scales 1..3, 10 at 4 and 5, 1 at 6 and 7, 0.1 at 8 and 9.
ScaleBarDivision ScaleBarDivisionOf(int scaleIndex, char decimalSeparator);

// The scale label: "1:" + the denominator right-aligned in nine characters with thousands
// separators ("1:10,000,000", "1:   25,000").
std::string ScaleLabelCaption(int scaleIndex, char thousandSeparator, char decimalSeparator);
// Line scaleIndex of the scale list: " 1 : " + the denominator in ten characters.
std::string ScaleListLine(int scaleIndex, char thousandSeparator, char decimalSeparator);

// The bar on canvas (whose brush gives the text background) for the map's current view.
void PaintScaleBar(Canvas& canvas, const MapEngine& map, char decimalSeparator);

// The paint box: paints through OnPaint on a canvas over its area filled with its background
// colour; a click calls OnClick.
class TScaleBar : public QWidget {
  Q_OBJECT

 public:
  explicit TScaleBar(QWidget* parent);
  std::function<void(Canvas&)> OnPaint;
  std::function<void()> OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};
