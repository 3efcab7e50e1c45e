// The one way the map is redrawn, on the screen's picture or a printer's page, with the status
// bar, the scroll positions and the overview's view rectangle updated to match; and the scale
// list the redraws are chosen from.
#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "app/main_form.h"
#include "app/scale_bar.h"
#include "mapview/hol_form.h"
#include "platform/win/cp1250_qstring.h"

void TMainForm::RedrawMap(Canvas& canvas) {
  if (!MapControl) return;
  SetCursor(CursorShape::Busy);
  SetGaugeColour(gauRajzol, Qt::red);
  // Two passes of progress: the roads, then the settlements.
  SetGaugeRange(gauRajzol, std::max(2 * static_cast<int>(MapControl->PointCount.Value()), 1));
  SetGaugeValue(gauRajzol, 0);
  pbxSkala->hide();
  gauRajzol->show();
  // The status bar with the gauge goes to the screen before the drawing holds the events, unless
  // it was painted within the frame; the map's old picture stands meanwhile.
  pnlInfo->update();
  PaintStatusBar();

  MapControl->ApplyCentre();
  MapControl->DrawMap(canvas);

  SetGaugeValue(gauRajzol, gauRajzol->maximum());
  gauRajzol->hide();
  pbxSkala->show();
  pbxSkala->update();
  SetScrollPositions();
  const GlobalPoint centre = MapControl->CentrePoint;
  SetCentreLabel(centre.Value() < MapControl->Points.size() ? MapControl->Points[centre].Name : std::string());
  const QString scale = Cp1250ToQString(
      ScaleLabelCaption(MapControl->ScaleIndex, services_.ThousandSeparator, services_.DecimalSeparator));
  lblSkala->setText(scale);
  // The panel's client width: the caption and one "0" in the label's font (the face picked at
  // the first run may be wider than the window's).
  const QMargins margins = pnlSkala->contentsMargins() + pnlSkala->layout()->contentsMargins();
  pnlSkala->setFixedWidth(QFontMetrics(lblSkala->font()).horizontalAdvance(scale + "0") + margins.left() +
                          margins.right());
  Action("mnuAlap")->setEnabled(MapControl->ScaleIndex != 1);
  if (HolForm) HolForm->UpdateViewRect();
  SetCursor(CursorShape::Default);
}

void TMainForm::SetScrollPositions() {
  if (!MapControl) return;
  int horizontal = 0, vertical = 0;
  if (MapControl->ScaleIndex > 2) {
    horizontal = (MapEngine::PictureWidth - pnlMap->width()) / 2;
    vertical = (MapEngine::PictureHeight - pnlMap->height()) / 2;
  }
  scrollBox->horizontalScrollBar()->setValue(horizontal);
  scrollBox->verticalScrollBar()->setValue(vertical);
}

void TMainForm::FillScaleList() {
  lstSkala->clear();
  for (int scale = 1; scale <= 9; ++scale)
    lstSkala->addItem(Cp1250ToQString(ScaleListLine(scale, services_.ThousandSeparator, services_.DecimalSeparator)));
  // Nine lines without scrolling: as wide as the first line and one more character, each line
  // as high as an "I".
  const QFontMetrics metrics(lstSkala->font());
  const int lineHeight = metrics.height();
  const int frame = 2 * lstSkala->frameWidth();
  for (int i = 0; i < lstSkala->count(); ++i) lstSkala->item(i)->setSizeHint(QSize(0, lineHeight));
  lstSkala->resize(
      metrics.horizontalAdvance(QStringLiteral("0")) * (static_cast<int>(lstSkala->item(0)->text().size()) + 1) + frame,
      lineHeight * 9 + frame);
  lstSkala->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lstSkala->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}
