#include "mapview/hol_form.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "engine/map_engine.h"
#include "mapview/overview_frame.h"
#include "mapview/region_pictures.h"
#include "platform/win/screen_metrics.h"

namespace {

// The picture control as designed; the client area shows its top-left 200 x 150.
constexpr int PictureWidth = 240, PictureHeight = 160;
constexpr uint32_t White = 0x00FFFFFF, Yellow = 0x0000FFFF, Teal = 0x00808000;
// A progress line for every this many first labels, so the drawing never slows the search.
constexpr int StepsPerLine = 100;

QSize ClientSize() { return {OverviewClientWidth, OverviewClientHeight}; }

// An overview pixel back to the map unit it shows, within the range of map units.
int MapUnitAt(int pixel, double factor) {
  const double unit = pixel / factor;
  if (!std::isfinite(unit)) return 0;
  return static_cast<int>(std::nearbyint(std::clamp(unit, 0.0, 65535.0)));
}

}  // namespace

// Shows the picture; it takes no mouse input, so a drag over it comes through the rectangle.
class THolForm::PictureControl : public QWidget {
 public:
  PictureControl(THolForm& form) : QWidget(&form), form_(form) {
    setObjectName("imaKep");
    setGeometry(0, 0, PictureWidth, PictureHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.drawImage(event->rect(), form_.picture_.Image(), event->rect());
  }

 private:
  THolForm& form_;
};

// The view rectangle: teal inside and a one-pixel outline, both merged (or-ed) into the
// picture beneath, as the shape control of the old library drew it. Pressing it starts a drag.
class THolForm::ViewRectControl : public QWidget {
 public:
  ViewRectControl(THolForm& form) : QWidget(&form), form_(form) {
    setObjectName("shaHely");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::SizeAllCursor);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const QRect g = geometry();  // the picture control sits at the window's origin
    ImageCanvas shape(g.width(), g.height());
    shape.CopyRect({0, 0, g.width(), g.height()}, form_.picture_,
                   {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()});
    shape.Pen = CanvasPen{.Color = form_.viewRectPen_, .Width = 1, .Mode = CanvasPenMode::Merge};
    shape.Brush = CanvasBrush{.Color = Teal, .Style = CanvasBrushStyle::Solid};
    shape.Rectangle(0, 0, g.width(), g.height());
    QPainter(this).drawImage(0, 0, shape.Image());
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) form_.BeginDrag(mapTo(&form_, event->position().toPoint()));
  }
  void mouseMoveEvent(QMouseEvent* event) override { form_.DragTo(mapTo(&form_, event->position().toPoint())); }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) form_.EndDrag();
  }

 private:
  THolForm& form_;
};

THolForm::THolForm(QWidget* owner, MapEngine* map, const ScreenMetrics* screen)
    : QWidget(owner, Qt::Tool),
      map_(map),
      screen_(screen),
      picture_(PictureWidth, PictureHeight),
      scratch_(PictureWidth, PictureHeight),
      viewRectPen_(White) {
  setObjectName("HolForm");
  setFixedSize(ClientSize());
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  setPalette(grey);
  // Without an engine, the world's 12500 map units across the client area.
  Factor = map_ ? OverviewFactor(*map_, ClientSize()) : OverviewClientWidth / 12500.0;
  // Black until the regions are drawn; the progress lines' pen: solid, xor, 2 pixels, white.
  picture_.Brush = CanvasBrush{.Color = 0, .Style = CanvasBrushStyle::Solid};
  picture_.FillRect(picture_.ClipRect());
  picture_.Pen = CanvasPen{.Color = White, .Width = 2, .Style = CanvasPenStyle::Solid, .Mode = CanvasPenMode::Xor};
  imaKep = new PictureControl(*this);
  shaHely = new ViewRectControl(*this);
  shaHely->setGeometry(0, 0, 1, 1);
  const QPoint screenSize = ScreenSize();
  move(screenSize.x() - width() - 5, 10);
  hide();
}

QPoint THolForm::ScreenSize() const {
  if (screen_) return {screen_->Width(), screen_->Height()};
  if (const QScreen* s = screen()) return {s->geometry().width(), s->geometry().height()};
  return {1024, 768};
}

void THolForm::DrawRegions() {
  if (map_) {
    Factor = OverviewFactor(*map_, ClientSize());
    ComposeOverview(*map_, Factor, picture_, scratch_);
  } else {
    const CanvasBrush brush = picture_.Brush;
    picture_.Brush = CanvasBrush{.Color = 0, .Style = CanvasBrushStyle::Solid};
    picture_.FillRect(picture_.ClipRect());
    picture_.Brush = brush;
  }
  // The rectangle follows the factor the picture was drawn with.
  UpdateViewRect();
  imaKep->update();
  update();
}

void THolForm::UpdateViewRect() {
  if (!map_) return;
  Factor = OverviewFactor(*map_, ClientSize());
  shaHely->setGeometry(OverviewViewRect(*map_, Factor, ClientSize()));
  shaHely->update();
}

void THolForm::BeginSearchDisplay() {
  if (searchDisplay_) return;
  searchDisplay_ = true;
  SavedLeft = static_cast<int16_t>(pos().x());
  SavedTop = static_cast<int16_t>(pos().y());
  SavedWidth = static_cast<int16_t>(width());
  SavedHeight = static_cast<int16_t>(height());
  const bool shown = isVisible();
  setWindowFlag(Qt::FramelessWindowHint, true);  // hides the window
  setFixedSize(ClientSize());
  const QPoint screenSize = ScreenSize();
  move((screenSize.x() - width()) / 2, (screenSize.y() - height()) / 2);
  shaHely->hide();
  if (shown) show();
}

void THolForm::EndSearchDisplay() {
  if (!searchDisplay_) return;
  searchDisplay_ = false;
  const bool shown = isVisible();
  setWindowFlag(Qt::FramelessWindowHint, false);
  move(SavedLeft, SavedTop);
  setFixedSize(ClientSize());  // the saved size, which is the client area as designed
  shaHely->show();
  if (shown) show();
}

void THolForm::SearchDisplayStart(MapUnit x, MapUnit y) {
  SearchOriginX = SearchLastX = static_cast<int16_t>(NearestPixel(Factor * x));
  SearchOriginY = SearchLastY = static_cast<int16_t>(NearestPixel(Factor * y));
  SearchStepCount = 0;
}

void THolForm::SearchDisplayStep(MapUnit x, MapUnit y) {
  if (++SearchStepCount < StepsPerLine) return;
  SearchStepCount = 0;
  ProgressLine(SearchLastX, SearchLastY);  // the xor pen takes the last line away
  SearchLastX = static_cast<int16_t>(NearestPixel(Factor * x));
  SearchLastY = static_cast<int16_t>(NearestPixel(Factor * y));
  ProgressLine(SearchLastX, SearchLastY);
  imaKep->repaint();
}

void THolForm::SearchDisplayEnd() {
  ProgressLine(SearchLastX, SearchLastY);
  // Nothing is shown now: a second end must not draw the line back.
  SearchLastX = SearchOriginX;
  SearchLastY = SearchOriginY;
  imaKep->repaint();
}

void THolForm::ProgressLine(int x, int y) {
  // From a pixel to itself the round pen would set a dot; the line drawn to take it away
  // would then be the same no-line, so the dot would stay. Such a line is not drawn at all.
  if (x == SearchOriginX && y == SearchOriginY) return;
  picture_.MoveTo(SearchOriginX, SearchOriginY);
  picture_.LineTo(x, y);
}

bool THolForm::shaHelyDragOver(int x, int y, DragState state) {
  if (!map_ || map_->ScaleIndex < 2) return false;
  switch (state) {
    case DragState::Enter:
      GrabX = static_cast<int16_t>(x);
      GrabY = static_cast<int16_t>(y);
      SetViewRectPen(Yellow);
      break;
    case DragState::Move: {
      QRect r = shaHely->geometry();
      r.moveTo(x + r.left() - GrabX, y + r.top() - GrabY);
      MoveViewRect(r);
      break;
    }
    case DragState::Leave: SetViewRectPen(White); break;
  }
  return true;
}

bool THolForm::imaKepDragOver(int x, int y, DragState state) {
  if (!map_ || map_->ScaleIndex < 2) return false;
  if (state == DragState::Move) {
    QRect r = shaHely->geometry();
    r.moveTo(x - r.width() / 2, y - r.height() / 2);
    MoveViewRect(r);
  }
  return true;
}

void THolForm::shaHelyEndDrag() {
  if (!map_) return;
  if (map_->ScaleIndex < 2) {
    UpdateViewRect();
    return;
  }
  try {
    const QRect r = shaHely->geometry();
    const int cx = r.width() / 2 + r.left(), cy = r.height() / 2 + r.top();
    const GlobalPoint p = map_->NearestPoint(MapUnitAt(cx, Factor), MapUnitAt(cy, Factor), true);
    // A point that is not loaded (no settlement to be found) is no centre.
    const bool loaded = p.Value() >= 1 && p <= map_->PointCount && p.Value() < map_->Points.size();
    if (!loaded || p == map_->CentrePoint) {
      UpdateViewRect();
      return;
    }
    map_->CentrePoint = p;
    map_->CentreRegion = map_->RegionOfPoint(p);
    if (RedrawMap)
      RedrawMap();
    else
      UpdateViewRect();
  } catch (...) {
    // The drop comes from a mouse event: nothing may leave it. The rectangle goes back on
    // whatever view the map now has.
    UpdateViewRect();
  }
}

void THolForm::FormActivate() {
  if (OnActivated) OnActivated();
}

bool THolForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(event);
}

void THolForm::closeEvent(QCloseEvent* event) {
  event->accept();
  hide();
  if (OnHidden) OnHidden();
}

THolForm::DragTarget THolForm::TargetAt(QPoint at) const {
  if (shaHely->isVisible() && shaHely->geometry().contains(at)) return DragTarget::ViewRect;
  if (rect().contains(at) && imaKep->geometry().contains(at)) return DragTarget::Picture;
  return DragTarget::None;
}

bool THolForm::DragOver(DragTarget target, QPoint at, DragState state) {
  switch (target) {
    case DragTarget::ViewRect: {
      const QPoint local = at - shaHely->pos();
      return shaHelyDragOver(local.x(), local.y(), state);
    }
    case DragTarget::Picture: {
      const QPoint local = at - imaKep->pos();
      return imaKepDragOver(local.x(), local.y(), state);
    }
    case DragTarget::None: return false;
  }
  return false;
}

void THolForm::BeginDrag(QPoint at) {
  dragging_ = true;
  dragStart_ = shaHely->pos();
  dragTarget_ = TargetAt(at);
  const bool accepted = DragOver(dragTarget_, at, DragState::Enter);
  shaHely->setCursor(accepted ? Qt::CrossCursor : Qt::ForbiddenCursor);
}

void THolForm::DragTo(QPoint at) {
  if (!dragging_) return;
  const DragTarget target = TargetAt(at);
  bool accepted;
  if (target != dragTarget_) {
    DragOver(dragTarget_, at, DragState::Leave);
    dragTarget_ = target;
    accepted = DragOver(target, at, DragState::Enter);
  } else {
    accepted = DragOver(target, at, DragState::Move);
  }
  shaHely->setCursor(accepted ? Qt::CrossCursor : Qt::ForbiddenCursor);
}

void THolForm::EndDrag() {
  if (!dragging_) return;
  dragging_ = false;
  DragOver(dragTarget_, {}, DragState::Leave);
  dragTarget_ = DragTarget::None;
  shaHely->setCursor(Qt::SizeAllCursor);
  // A press and release without a move is no drop: the overview's coarse pixels would
  // otherwise move the map to a neighbouring settlement on a mere click.
  if (shaHely->pos() == dragStart_) {
    UpdateViewRect();
    return;
  }
  shaHelyEndDrag();
}

void THolForm::MoveViewRect(QRect r) {
  shaHely->setGeometry(KeptInside(r, size()));
  shaHely->update();
}

void THolForm::SetViewRectPen(uint32_t color) {
  viewRectPen_ = color;
  shaHely->update();
}
