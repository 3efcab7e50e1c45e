/*
 * Paints a one-column colour popup and a pen sample, and turns mouse presses into signals. Open
 * preselects a cell and shows the grid; a press becomes a cell index that CellClick checks, stores
 * and reports. Painting reads the stored selection or pen, so the setters here end with update.
 */
#include "app/color_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

// Red is the low byte: 0x000080 gives red 128, and 0xFF0000 gives pure blue.
QColor QColorOf(uint32_t colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

TColorGrid::TColorGrid(QWidget* parent) : QWidget(parent, Qt::Popup) {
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
  // Stored before the signal, so a slot that calls GridColor gets the new colour.
  selected_ = cell;
  hide();
  emit CellClicked();
}

void TColorGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (size_t cell = 0; cell < GridColors.size(); ++cell) {
    const QRect rect(2, 2 + static_cast<int>(cell) * CellSize, CellSize, CellSize);
    painter.fillRect(rect, QColorOf(GridColors[cell]));
  }
  // Drawn after all the fills, which would otherwise cover part of the outline.
  painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
  painter.drawRect(2, 2 + selected_ * CellSize, CellSize - 1, CellSize - 1);
}

void TColorGrid::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (!rect().contains(at)) {
    hide();  // a click outside the popup leaves it without a choice
    return;
  }
  // Division truncates toward zero, so the top margin (y 0 and 1) counts as cell 0; y 226 gives
  // 16, which CellClick rejects.
  CellClick((at.y() - 2) / CellSize);
}

void TColorGrid::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

TPenBox::TPenBox(QWidget* parent) : QWidget(parent) {
  setMinimumSize(40, 20);
  setToolTip(QStringLiteral("Click"));
}

void TPenBox::SetPen(const PenValue& pen) {
  Pen = pen;
  update();
}

void TPenBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Qt draws a pen of width 0 one pixel wide.
  painter.setPen(QPen(QColorOf(Pen.Color), Pen.Width, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(0, height() / 2, width(), height() / 2);
}

void TPenBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit Clicked();
}
