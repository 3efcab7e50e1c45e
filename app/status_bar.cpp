// The status bar pnlInfo, 28 pixels high, and what the engine tells it: from the right edge the
// centre label (also the status line), the distance read-out and the four buttons of the
// floating windows; at the left the scale label; between them the scale bar and the gauges.
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <algorithm>

#include "app/main_form.h"
#include "app/scale_bar.h"
#include "platform/win/cp1250_qstring.h"

namespace {

constexpr int StatusBarHeight = 28;
constexpr int GaugeWidth = 159, GaugeHeight = 14;
// One frame of a 60 Hz screen.
constexpr std::chrono::microseconds StatusBarFrame{16667};

// A progress bar repaints itself, and with it flushes the whole window, whenever a new value
// moves its bar; with its updates held for the change it marks itself for the next painting.
template <class Change>
void WithoutRepaint(QProgressBar* gauge, Change change) {
  // The former state is put back, not simply set to true, so a gauge whose updates were already
  // held stays held.
  const bool enabled = gauge->updatesEnabled();
  gauge->setUpdatesEnabled(false);
  change();
  gauge->setUpdatesEnabled(enabled);  // re-enabling marks the whole bar
}

// A label that reports a left click (the old controls' click event).
class ClickableLabel : public QLabel {
 public:
  ClickableLabel(QWidget* parent, std::function<void()> onClick) : QLabel(parent), onClick_(std::move(onClick)) {}

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    // The click counts on release, and only inside the label: pressing and then dragging off it
    // cancels the click. An empty handler is allowed.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick_) onClick_();
  }

 private:
  std::function<void()> onClick_;
};

QFrame* Panel(QWidget* parent, const char* name, QFrame::Shadow shadow) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setFrameStyle(QFrame::Panel | shadow);
  // The line width is part of the frame's margins, which SetCentreLabel adds when it works out a
  // panel's width.
  panel->setLineWidth(shadow == QFrame::Sunken ? 2 : 1);
  return panel;
}

QFont Face(const char* face, int pixels, bool bold) {
  QFont font{QString::fromLatin1(face)};
  // Sized in pixels, not points, so the text keeps its proportion to the bar's fixed height
  // whatever the screen's resolution.
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// The little pictures of the four buttons, drawn here: the palette's tools, the overview's
// framed view, the statistics' columns, the route's zigzag with its flag.
QPixmap ButtonImage(const char* name) {
  QPixmap image(20, 20);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setPen(Qt::black);
  const QString which = QString::fromLatin1(name);
  if (which == "imaTools") {
    p.setBrush(QColor(0, 128, 128));
    // i % 2 is the column and i / 2 the row, so i = 3 puts its square at (11, 11).
    for (int i = 0; i < 4; ++i) p.drawRect(2 + (i % 2) * 9, 2 + (i / 2) * 9, 6, 6);
  } else if (which == "imaHol") {
    p.setBrush(QColor(255, 255, 220));
    p.drawRect(1, 3, 17, 13);
    p.setPen(Qt::red);
    p.setBrush(Qt::NoBrush);
    p.drawRect(6, 7, 6, 5);
  } else if (which == "imaStatisztika") {
    p.setBrush(Qt::blue);
    const int heights[3] = {7, 12, 16};
    // The columns share the base line y = 18: heights 7, 12 and 16 start at y = 11, 6 and 2.
    for (int i = 0; i < 3; ++i) p.drawRect(2 + i * 6, 18 - heights[i], 4, heights[i]);
  } else {
    // Any name not matched above gets the route picture; from BuildStatusBar that is imaUtvonal.
    p.setPen(QPen(Qt::black, 2));
    p.drawPolyline(QPolygon({QPoint(2, 17), QPoint(7, 9), QPoint(12, 14), QPoint(17, 4)}));
    p.setPen(Qt::red);
    p.setBrush(Qt::red);
    p.drawRect(14, 1, 4, 3);
  }
  return image;
}

QWidget* ButtonPanel(QWidget* parent, const char* panelName, const char* imageName, int width,
                     std::function<void()> onClick) {
  QFrame* panel = Panel(parent, panelName, QFrame::Raised);
  panel->setFixedSize(width, 26);
  auto* image = new ClickableLabel(panel, std::move(onClick));
  image->setObjectName(imageName);
  image->setPixmap(ButtonImage(imageName));
  image->setAlignment(Qt::AlignCenter);
  // One pixel is left free on each side for the raised frame, which the label would otherwise
  // cover.
  image->setGeometry(1, 1, width - 2, 24);
  // The buttons start hidden and take no room in the row until shown. For pnlStatisztika the
  // showing is also the signal on which TStatisztForm reloads its lines.
  panel->hide();
  return panel;
}

}  // namespace

// Changes just the Highlight role, with which palette-based Qt styles paint the filled part; the
// gauge's other colours stay.
void TMainForm::SetGaugeColour(QProgressBar* gauge, const QColor& colour) {
  QPalette palette = gauge->palette();
  palette.setColor(QPalette::Highlight, colour);
  gauge->setPalette(palette);
}

// Widgets stand in the row in the order they are added, left to right. The side panels have fixed
// widths and pnlVonalzo, with the only stretch, takes what is left, so it gives way when a button
// appears or the centre label grows. The gauges and labels are null until this has run, so it must
// come before any call that sets them.
void TMainForm::BuildStatusBar() {
  auto* info = new QFrame(this);
  info->setObjectName("pnlInfo");
  info->setFixedHeight(StatusBarHeight);
  pnlInfo = info;
  auto* row = new QHBoxLayout(info);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);

  pnlSkala = Panel(info, "pnlSkala", QFrame::Sunken);
  pnlSkala->setFixedWidth(52);
  lblSkala = new ClickableLabel(pnlSkala, [this] { lblSkalaClick(); });
  lblSkala->setObjectName("lblSkala");
  lblSkala->setFont(Face("Arial Narrow CE", 13, true));
  lblSkala->setAlignment(Qt::AlignCenter);
  (new QHBoxLayout(pnlSkala))->addWidget(lblSkala);
  pnlSkala->layout()->setContentsMargins(2, 0, 2, 0);
  pnlSkala->hide();
  row->addWidget(pnlSkala);

  pnlVonalzo = Panel(info, "pnlVonalzo", QFrame::Sunken);
  auto* ruler = new QHBoxLayout(pnlVonalzo);
  ruler->setContentsMargins(3, 2, 3, 2);
  ruler->setSpacing(4);
  gauRajzol = new QProgressBar(pnlVonalzo);
  gauRajzol->setObjectName("gauRajzol");
  gauTolt = new QProgressBar(pnlVonalzo);
  gauTolt->setObjectName("gauTolt");
  for (QProgressBar* gauge : {gauRajzol, gauTolt}) {
    gauge->setFixedSize(GaugeWidth, GaugeHeight);
    gauge->setTextVisible(false);
    // A provisional range; SetGaugeMax and BeginAddedRegionsLoad put the real maximum in its
    // place.
    gauge->setRange(0, 100);
    gauge->setValue(0);
    ruler->addWidget(gauge);
  }
  SetGaugeColour(gauRajzol, Qt::blue);
  SetGaugeColour(gauTolt, QColor(0, 128, 128));
  pbxSkala = new TScaleBar(pnlVonalzo);
  pbxSkala->setObjectName("pbxSkala");
  pbxSkala->setFont(Face("Times New Roman", 15, true));
  pbxSkala->OnPaint = [this](Canvas& canvas) { pbxSkalaPaint(canvas); };
  pbxSkala->OnClick = [this] { pbxSkalaClick(); };
  // The scale bar and the gauges take turns in this panel: the gauges start visible,
  // EndAddedRegionsLoad swaps in the scale bar and BeginAddedRegionsLoad brings the gauges back.
  pbxSkala->hide();
  ruler->addWidget(pbxSkala, 1);
  // While pbxSkala is hidden this empty item takes the spare width and holds the fixed-size gauges
  // at the left. Once pbxSkala is shown, its stretch of 1 wins over the 0 here.
  ruler->addStretch(0);
  row->addWidget(pnlVonalzo, 1);

  pnlUtvonal = ButtonPanel(info, "pnlUtvonal", "imaUtvonal", 26, [this] { imaUtvonalClick(); });
  pnlStatisztika = ButtonPanel(info, "pnlStatisztika", "imaStatisztika", 26, [this] { imaStatisztikaClick(); });
  pnlHol = ButtonPanel(info, "pnlHol", "imaHol", 24, [this] { imaHolClick(); });
  pnlTools = ButtonPanel(info, "pnlTools", "imaTools", 26, [this] { imaToolsClick(); });
  for (QWidget* button : {pnlUtvonal, pnlStatisztika, pnlHol, pnlTools}) row->addWidget(button);

  pnlXY = Panel(info, "pnlXY", QFrame::Sunken);
  pnlXY->setFixedWidth(53);
  lblXY = new QLabel(pnlXY);
  lblXY->setObjectName("lblXY");
  lblXY->setFont(Face("Times New Roman", 12, true));
  lblXY->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  (new QHBoxLayout(pnlXY))->addWidget(lblXY);
  pnlXY->layout()->setContentsMargins(2, 0, 2, 0);
  pnlXY->hide();
  row->addWidget(pnlXY);

  pnlKozep = Panel(info, "pnlKozep", QFrame::Sunken);
  lblKozep = new ClickableLabel(pnlKozep, [this] { lblKozepClick(); });
  lblKozep->setObjectName("lblKozep");
  lblKozep->setFont(Face("Arial Narrow CE", 13, true));
  QPalette teal = lblKozep->palette();
  teal.setColor(QPalette::WindowText, QColor(0, 128, 128));
  lblKozep->setPalette(teal);
  lblKozep->setAlignment(Qt::AlignCenter);
  (new QHBoxLayout(pnlKozep))->addWidget(lblKozep);
  pnlKozep->layout()->setContentsMargins(2, 0, 2, 0);
  row->addWidget(pnlKozep);
  // Must stay last: it measures with the label's font and the margins of its panel's layout, all
  // set just above. The empty text gives the panel its narrowest width.
  SetCentreLabel("");
}

QProgressBar* TMainForm::GaugeOf(Gauge gauge) const { return gauge == Gauge::Rajzol ? gauRajzol : gauTolt; }

void TMainForm::SetCentreLabel(const std::string& text) {
  const QString caption = Cp1250ToQString(text);
  lblKozep->setText(caption);
  // The panel's client width: the text and one "A" in the label's font.
  const QMargins margins = pnlKozep->contentsMargins() + pnlKozep->layout()->contentsMargins();
  // The width is fixed anew for each text, so the panel shrinks as well as grows, and the row
  // moves its neighbours to fit.
  pnlKozep->setFixedWidth(QFontMetrics(lblKozep->font()).horizontalAdvance(caption + "A") + margins.left() +
                          margins.right());
  pnlKozep->update();
  PaintStatusBar();
}

std::string TMainForm::CentreLabel() const { return QStringToCp1250(lblKozep->text()); }

// Paints at most once per StatusBarFrame, however often the setters call it: of calls at 0, 5 and
// 17 ms, the first and the last paint. A skipped call loses nothing, as its changes stay marked
// for the next painting. The time is shared by all callers.
void TMainForm::PaintStatusBar() {
  const auto now = std::chrono::steady_clock::now();
  if (now - statusBarPainted_ < StatusBarFrame) return;
  statusBarPainted_ = now;
  // What the changes marked goes to the screen in one painting, as a repaint would send it.
  QEvent request(QEvent::UpdateRequest);
  // Sent, not posted, so the painting is done before the call returns and progress shows even
  // while the caller keeps the event loop waiting. It goes to the top-level window and paints
  // whatever is marked there, not just the bar.
  QCoreApplication::sendEvent(window(), &request);
}

void TMainForm::SetGaugeValue(QProgressBar* gauge, int value) {
  // An unchanged value marks nothing, so frequent small steps cost no painting.
  if (gauge->value() == value) return;
  WithoutRepaint(gauge, [&] { gauge->setValue(value); });
}

void TMainForm::SetGaugeRange(QProgressBar* gauge, int max) {
  // A negative maximum counts as 0, and Qt shows the range 0..0 as a busy bar. Qt also resets a
  // value that falls outside the new range, so a starting value has to be set after the range.
  WithoutRepaint(gauge, [&] { gauge->setRange(0, std::max(max, 0)); });
}

void TMainForm::SetGaugeMax(Gauge gauge, int max) {
  SetGaugeRange(GaugeOf(gauge), max);
  PaintStatusBar();
}

void TMainForm::SetGaugeProgress(Gauge gauge, int progress) {
  QProgressBar* bar = GaugeOf(gauge);
  // QProgressBar ignores a value outside its range, so without the clamp an overshoot would leave
  // the bar short: 120 of 100 has to become 100.
  SetGaugeValue(bar, std::clamp(progress, bar->minimum(), bar->maximum()));
  PaintStatusBar();
}

// The sum is made in long long, so a large step cannot overflow int before it is clamped. At 95 of
// 100 a step of 10 gives 105 and so 100; a negative step stops at the minimum.
void TMainForm::AdvanceGauge(Gauge gauge, int by) {
  QProgressBar* bar = GaugeOf(gauge);
  // A gauge stops at its maximum (the steps need not divide it).
  const long long value = static_cast<long long>(bar->value()) + by;
  SetGaugeValue(bar, static_cast<int>(std::clamp<long long>(value, bar->minimum(), bar->maximum())));
  PaintStatusBar();
}

void TMainForm::SetCursor(CursorShape cursor) {
  // Also the result for a shape that matches none of the cases.
  CursorId id = CursorId::Default;
  switch (cursor) {
    case CursorShape::Default: id = CursorId::Default; break;
    case CursorShape::Hourglass: id = CursorId::HourGlass; break;
    case CursorShape::SizeAll: id = CursorId::SizeAll; break;
    case CursorShape::Busy: id = CursorId::Busy; break;
    case CursorShape::PickStart: id = CursorId::PickStart; break;
    case CursorShape::PickWaypoint: id = CursorId::PickWaypoint; break;
    case CursorShape::PickEnd: id = CursorId::PickEnd; break;
  }
  services_.Cursor->Set(id);
}

// Makes the bar ready for a load: gauTolt counts the records from 0 to totalRecords and gauRajzol
// turns blue, keeping the range and value it had. Later steps come through AdvanceGauge or
// SetGaugeProgress.
void TMainForm::BeginAddedRegionsLoad(int totalRecords) {
  SetGaugeColour(gauRajzol, Qt::blue);
  SetGaugeRange(gauTolt, totalRecords);
  SetGaugeValue(gauTolt, 0);
  pbxSkala->hide();
  gauRajzol->show();
  gauTolt->show();
  pnlInfo->update();
  PaintStatusBar();
}

// The counterpart of BeginAddedRegionsLoad: the gauges give their place back to the scale bar.
// gauRajzol is left full and red, and stays red until the next load begins.
void TMainForm::EndAddedRegionsLoad() {
  SetGaugeValue(gauRajzol, gauRajzol->maximum());
  gauRajzol->hide();
  gauTolt->hide();
  SetGaugeColour(gauRajzol, Qt::red);
  pbxSkala->show();
  pbxSkala->update();
  PaintStatusBar();
}
