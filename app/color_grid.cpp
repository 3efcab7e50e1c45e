/*
 * Draws and runs the popup colour strip and the boxes that can be clicked to open it. Mouse and
 * keyboard picks both end in CellClick, which stores the cell, closes the popup and then emits
 * CellClicked. Arrow keys already move the selection that GridColor reads, so only the signal
 * marks a finished choice.
 */
#include "app/color_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "app/beallitas_texts.h"

// The lowest byte is red: 0x000080 gives red 128, green 0, blue 0.
QColor QColorOf(uint32_t colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

namespace {

bool IsPickKey(int key) { return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

TColorGrid::TColorGrid(QWidget* parent) : QWidget(parent, Qt::Popup) {
  // Two pixels of margin on each side leave room for the selection frame; sixteen cells of 14 make
  // a height of 228.
  setFixedSize(CellSize + 4, CellSize * static_cast<int>(GridColors.size()) + 4);
  setFocusPolicy(Qt::StrongFocus);
  hide();
}

void TColorGrid::SelectGridColor(uint32_t colour) {
  for (size_t cell = 0; cell < GridColors.size(); ++cell)
    if (GridColors[cell] == colour) selected_ = static_cast<int>(cell);
  update();
}

void TColorGrid::Open(QWidget& anchor, uint32_t colour) {
  SelectGridColor(colour);
  move(anchor.mapToGlobal(QPoint(0, 0)));
  show();
  setFocus();
}

void TColorGrid::CellClick(int cell) {
  if (cell < 0 || cell >= static_cast<int>(GridColors.size())) return;
  selected_ = cell;
  // Selection and hiding come before the signal, so a slot reads the new colour with the popup
  // already closed.
  hide();
  emit CellClicked();
}

void TColorGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (size_t cell = 0; cell < GridColors.size(); ++cell) {
    const QRect rect(2, 2 + static_cast<int>(cell) * CellSize, CellSize, CellSize);
    painter.fillRect(rect, QColorOf(GridColors[cell]));
  }
  painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
  painter.drawRect(2, 2 + selected_ * CellSize, CellSize - 1, CellSize - 1);
}

void TColorGrid::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // A Qt popup also receives presses made outside its own area.
  if (!rect().contains(at)) {
    hide();  // a click outside the popup leaves it without a choice
    return;
  }
  // At y = 30 this gives (30 - 2) / 14 = cell 2. The top margin truncates to cell 0; the bottom
  // margin gives 16, which CellClick ignores, leaving the grid open.
  CellClick((at.y() - 2) / CellSize);
}

void TColorGrid::keyPressEvent(QKeyEvent* event) {
  const int last = static_cast<int>(GridColors.size()) - 1;
  switch (event->key()) {
    case Qt::Key_Escape: hide(); return;
    case Qt::Key_Up:
    case Qt::Key_Left: selected_ = std::max(selected_ - 1, 0); break;
    case Qt::Key_Down:
    case Qt::Key_Right: selected_ = std::min(selected_ + 1, last); break;
    case Qt::Key_Home: selected_ = 0; break;
    case Qt::Key_End: selected_ = last; break;
    default:
      if (IsPickKey(event->key())) {
        CellClick(selected_);
        return;
      }
      QWidget::keyPressEvent(event);
      return;
  }
  update();
}

TClickBox::TClickBox(QWidget* parent) : QWidget(parent) {
  setMinimumSize(40, 20);
  setFocusPolicy(Qt::StrongFocus);
  setToolTip(QString::fromUtf8(ClickHint));
}

void TClickBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawFocusFrame(painter, Ground());
}

QColor TClickBox::Ground() const { return palette().color(QPalette::Window); }

void TClickBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit Clicked();
}

void TClickBox::keyPressEvent(QKeyEvent* event) {
  // Enter on the number pad carries KeypadModifier, so that one is masked out; other modifiers
  // pass the key on.
  if (IsPickKey(event->key()) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    emit Clicked();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TClickBox::DrawFocusFrame(QPainter& painter, const QColor& ground) const {
  if (!hasFocus()) return;
  painter.setPen(QPen(ground.lightness() > 127 ? Qt::black : Qt::white, 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  // drawRect with a one-pixel pen reaches one pixel beyond the rectangle's size, hence the
  // reduction.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

TPenBox::TPenBox(QWidget* parent) : TClickBox(parent) {}

void TPenBox::SetPen(const PenValue& pen) {
  Pen = pen;
  update();
}

void TPenBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(QColorOf(Pen.Color), Pen.Width, Qt::SolidLine, Qt::FlatCap));
  // The flat cap adds nothing beyond the line's ends.
  painter.drawLine(0, height() / 2, width(), height() / 2);
  DrawFocusFrame(painter, Ground());
}
