/*
 * Paints two sample pictures from the settings: a small map and a box per settlement class.
 * DrawSampleMap fills the background, then lays down roads, settlements and flags on one canvas.
 * The pen, font and brush left by one step are still set in the next, so the order of drawing is
 * part of the result. TSettingsPreview draws at once in Redraw and keeps the picture, while
 * TSampleBox only stores its values and draws them when Qt asks it to paint. Both pictures use
 * DrawSettlementSymbol and the same pen and font conversions, which keeps a box in step with the
 * map.
 */
#include "app/settings_preview.h"

#include <QPainter>
#include <QPixmap>
#include <initializer_list>

#include "mapview/flag_drawing.h"
#include "mapview/pen_conversion.h"

namespace {

// Road class code (0..4, 10 InSettlementRoad, SampleRoutePen) to its pen in the settings.
const PenValue* PenOf(const TBeallitas& s, int roadClass) {
  // RoadPen is packed, so code 10 has its pen at index 5. Codes without a pen, such as 5..9, give
  // null, and DrawSampleRoad then draws nothing.
  if (roadClass == SampleRoutePen) return &s.RoutePen;
  if (roadClass >= 0 && roadClass <= 4) return &s.RoadPen[static_cast<size_t>(roadClass)];
  if (roadClass == 10) return &s.RoadPen[5];
  return nullptr;
}

void DrawSampleRoad(Canvas& canvas, const TBeallitas& s, int roadClass, std::initializer_list<CanvasPoint> points) {
  // RoadVisible is indexed by the road code itself, 10 included, unlike the packed RoadPen.
  // SampleRoutePen is 100, so the route passes this test and is drawn even where the road under it
  // is hidden.
  if (roadClass <= 10 && (roadClass < 0 || !s.RoadVisible[static_cast<size_t>(roadClass)])) return;
  const PenValue* pen = PenOf(s, roadClass);
  if (!pen || points.size() == 0) return;
  canvas.Pen = ToCanvasPen(*pen);
  auto it = points.begin();
  canvas.MoveTo(it->X, it->Y);
  for (++it; it != points.end(); ++it) canvas.LineTo(it->X, it->Y);
}

// The circle radii of each settlement class's symbol, drawn in this order.
const std::array<std::initializer_list<int>, 5> SymbolRadii = {{{2}, {3}, {4, 2}, {6, 3}, {6, 4, 3, 2, 1}}};

// The symbol of settlement class 0..4 centred on (x, y), in the canvas pen and brush.
void DrawSettlementSymbol(Canvas& canvas, int cls, int x, int y) {
  // The radii run from large to small because each circle is filled: a larger one drawn later
  // would cover those inside it. Class 2 at (60, 66) gives a circle from (56, 62) to (64, 70),
  // then one from (58, 64) to (62, 68).
  for (int r : SymbolRadii[static_cast<size_t>(cls)]) canvas.Ellipse(x - r, y - r, x + r, y + r);
}

// Class 0..4 obeys its visibility; class + 100 is the same class on the route, always drawn.
void DrawSampleSettlement(Canvas& canvas, const TBeallitas& s, const std::array<std::string, 5>& names, int cls, int x,
                          int y) {
  if (cls < 100 && !s.SettlementVisible[static_cast<size_t>(cls)]) return;
  // From here on cls is the plain class: 104 becomes 4, having skipped the visibility test above.
  if (cls >= 100) cls -= 100;
  if (cls < 0 || cls > 4) return;
  // The label fonts are stored in the reverse order of the classes: class 0 takes LabelFont[4] and
  // class 4 takes LabelFont[0]. The names and the visibility flags are not reversed.
  canvas.Font = ToCanvasFont(s.LabelFont[static_cast<size_t>(4 - cls)]);
  // The outline takes the label's colour, so the font has to be set first.
  canvas.Pen = CanvasPen{canvas.Font.Color, 1, CanvasPenStyle::Solid, CanvasPenMode::Copy};
  // The circles are filled with the brush left by the previous label: hollow after a
  // transparent one.
  DrawSettlementSymbol(canvas, cls, x, y);
  // Only the style changes; the brush keeps the background colour, so an opaque label stands on a
  // patch of that colour. The style also stays set for the next settlement's circles.
  canvas.Brush.Style = s.TransparentLabels ? CanvasBrushStyle::Clear : CanvasBrushStyle::Solid;
  canvas.TextOut(x, y, names[static_cast<size_t>(cls)]);
}

}  // namespace

void DrawSampleMap(Canvas& canvas, const TBeallitas& s, const std::array<std::string, 5>& names) {
  canvas.Brush = CanvasBrush{s.BackgroundColor, CanvasBrushStyle::Solid};
  canvas.FillRect(canvas.ClipRect());
  constexpr int R = SampleRoutePen;
  auto road = [&](int cls, std::initializer_list<CanvasPoint> pts) { DrawSampleRoad(canvas, s, cls, pts); };
  // Where the route follows a road, its polyline repeats the road's points right after it and so
  // lies on top. Its five pieces are not drawn in travel order; joined up they run (50, 210), (85,
  // 145), (130, 170), (170, 150), (180, 145), (165, 100).
  road(3, {{250, 230}, {230, 227}, {220, 222}, {210, 215}, {200, 200}});
  road(3, {{200, 200}, {190, 190}, {170, 180}});
  road(10, {{170, 180}, {130, 170}});
  road(3, {{130, 170}, {100, 160}, {95, 155}, {85, 145}});
  road(R, {{130, 170}, {100, 160}, {95, 155}, {85, 145}});
  road(3, {{85, 145}, {70, 125}});
  road(3, {{70, 125}, {50, 100}, {45, 96}, {46, 90}, {60, 66}});
  road(3, {{60, 66}, {65, 40}, {70, 30}, {77, 15}, {75, 0}});
  road(10, {{130, 170}, {158, 160}, {170, 150}});
  road(R, {{130, 170}, {158, 160}, {170, 150}});
  road(2, {{170, 150}, {180, 145}});
  road(R, {{170, 150}, {180, 145}});
  road(2, {{180, 145},
           {195, 130},
           {200, 120},
           {205, 110},
           {210, 100},
           {208, 95},
           {205, 88},
           {203, 80},
           {210, 75},
           {212, 70},
           {205, 67},
           {200, 60}});
  road(2, {{200, 60}, {220, 45}, {240, 40}, {250, 30}});
  road(2, {{200, 60}, {185, 60}, {160, 55}, {140, 48}, {120, 40}});
  road(2, {{120, 40}, {104, 44}, {88, 55}, {75, 59}, {60, 66}});
  road(1, {{180, 145}, {177, 120}, {175, 115}, {165, 100}});
  road(R, {{180, 145}, {177, 120}, {175, 115}, {165, 100}});
  road(1, {{110, 182}, {105, 190}, {100, 205}, {85, 210}, {70, 210}, {60, 207}, {50, 210}});
  road(10, {{130, 170}, {115, 174}, {110, 182}});
  road(1, {{45, 96},
           {25, 120},
           {25, 125},
           {30, 135},
           {35, 150},
           {32, 165},
           {30, 170},
           {35, 175},
           {40, 180},
           {43, 185},
           {47, 190},
           {50, 210}});
  road(1, {{50, 210}, {57, 220}, {52, 240}, {60, 250}});
  road(0, {{50, 210}, {57, 170}, {70, 150}, {85, 145}});
  road(R, {{50, 210}, {57, 170}, {70, 150}, {85, 145}});
  road(0, {{100, 205}, {130, 230}});
  road(0, {{130, 230}, {160, 225}, {185, 215}, {200, 200}});
  road(0, {{120, 40}, {140, 10}, {170, 0}});
  road(0, {{60, 66}, {40, 62}, {30, 55}, {24, 45}, {15, 30}, {10, 10}});

  // The first settlement's circles take the solid background brush of the fill.
  struct Place {
    int cls, x, y;
  };
  static constexpr Place Settlements[] = {{0, 200, 200}, {4, 130, 170}, {1, 85, 145},  {0, 70, 125},
                                          {2, 60, 66},   {0, 180, 145}, {3, 200, 60},  {0, 120, 40},
                                          {1, 165, 100}, {1, 50, 210},  {0, 130, 230}, {0, 10, 10}};
  // Settlements come after all the roads, so symbols and labels lie over the lines. A hidden class
  // returns before it touches the canvas and leaves the brush as it was.
  for (const Place& p : Settlements) DrawSampleSettlement(canvas, s, names, p.cls, p.x, p.y);
  if (s.RouteSettlementNames) {
    static constexpr Place OnRoute[] = {{1, 50, 210}, {1, 85, 145}, {0, 180, 145}, {1, 165, 100}, {4, 130, 170}};
    // These places are also in Settlements with the same class. Adding 100 gets their names drawn
    // even when the class is hidden; a visible class is simply drawn again at the same point.
    for (const Place& p : OnRoute) DrawSampleSettlement(canvas, s, names, p.cls + 100, p.x, p.y);
  }
  // The flags come last, so no label can cover them. They stand at the start of the route, at the
  // class 4 settlement on its way and at its end.
  DrawFlag(canvas, 50, 210, s.BackgroundColor, s.StartFlagColor, s.StartFlagColor);
  DrawFlag(canvas, 130, 170, s.BackgroundColor, s.EndFlagColor, s.StartFlagColor);
  DrawFlag(canvas, 165, 100, s.BackgroundColor, s.EndFlagColor, s.EndFlagColor);
}

void DrawSampleBox(Canvas& canvas, int cls, uint32_t background, const FontValue& font, const std::string& name) {
  if (cls < 0 || cls > 4) return;
  const CanvasRect box = canvas.ClipRect();
  const int height = box.Bottom - box.Top;
  canvas.Brush = CanvasBrush{background, CanvasBrushStyle::Solid};
  canvas.FillRect(box);
  canvas.Font = ToCanvasFont(font);
  // The font must be set before TextHeight is asked. In a box 22 high, a text height of 14 puts
  // the top at 4; a text taller than the box gets a negative top and is cut evenly.
  canvas.TextOut(40, (height - canvas.TextHeight("I")) / 2, name);
  canvas.Pen = CanvasPen{canvas.Font.Color, 1, CanvasPenStyle::Solid, CanvasPenMode::Copy};
  canvas.Brush = CanvasBrush{background, CanvasBrushStyle::Solid};
  // The symbol is centred at x = 20, so the largest radius, 6, reaches x = 26 and stays clear of
  // the name at 40.
  DrawSettlementSymbol(canvas, cls, 20, height / 2);
}

TSampleBox::TSampleBox(int settlementClass, QWidget* parent) : TClickBox(parent), settlementClass_(settlementClass) {
  setFixedSize(BoxWidth, BoxHeight);
  setCursor(Qt::PointingHandCursor);
}

// The setters only store the value and mark the box; several calls in a row end in one painting.
void TSampleBox::SetBackground(uint32_t colour) {
  background_ = colour;
  update();
}

void TSampleBox::SetLabelFont(const FontValue& font) {
  font_ = font;
  update();
}

void TSampleBox::SetName(const std::string& name) {
  name_ = name;
  update();
}

void TSampleBox::paintEvent(QPaintEvent*) {
  // Drawn like the sample map, so the label looks as it will on the map; a large font is
  // clipped in the box.
  ImageCanvas canvas(width(), height());
  DrawSampleBox(canvas, settlementClass_, background_, font_, name_);
  QPainter painter(this);
  painter.drawImage(0, 0, canvas.Image());
  // Drawn after the picture, which fills the whole box and would otherwise cover the frame.
  DrawFocusFrame(painter, QColorOf(background_));
}

TSettingsPreview::TSettingsPreview(QWidget* parent) : QLabel(parent), canvas_(SamplePreviewWidth, SamplePreviewHeight) {
  setObjectName(QStringLiteral("imaTeszt"));
  setFixedSize(SamplePreviewWidth, SamplePreviewHeight);
}

// The pixmap is a copy of the canvas, so the label goes on showing the last finished drawing until
// the next Redraw replaces it.
void TSettingsPreview::Redraw(const TBeallitas& settings, const std::array<std::string, 5>& classNames) {
  classNames_ = classNames;
  DrawSampleMap(canvas_, settings, classNames);
  setPixmap(QPixmap::fromImage(canvas_.Image()));
}
