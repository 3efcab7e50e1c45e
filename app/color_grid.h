#pragma once
// The settings dialog's colour grids and its clickable boxes. A grid is a strip of the sixteen
// GridColors in one column, shown as a popup while a colour is chosen: its selected cell marks
// the current colour, a click on a cell (or Enter or Space on the selected one, moved with the
// arrow keys, Home and End) picks it, leaving it (Esc, a click elsewhere) picks nothing. A click
// box reports a left click, or Space or Enter while it has the focus, and shows a focus frame.
// A pen box is a click box that paints a horizontal line through its middle with its pen, which
// shows colour and width.
#include <QWidget>
#include <array>
#include <cstdint>

#include "engine/pen_value.h"

class QPainter;

// By cell index; colours are 0x00BBGGRR.
inline constexpr std::array<uint32_t, 16> GridColors = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                                        0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                                        0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

QColor QColorOf(uint32_t colour);

class TColorGrid : public QWidget {
  Q_OBJECT

 public:
  explicit TColorGrid(QWidget* parent);

  // Selects the cell whose colour equals colour exactly; any other colour keeps the selection.
  void SelectGridColor(uint32_t colour);
  // The colour of the selected cell.
  uint32_t GridColor() const { return GridColors[static_cast<size_t>(selected_)]; }
  int Selected() const { return selected_; }
  // Opens the grid beside anchor with colour's cell selected and the focus in it.
  void Open(QWidget& anchor, uint32_t colour);
  // A click on cell: selects it, hides the grid and reports it.
  void CellClick(int cell);

 signals:
  void CellClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  static constexpr int CellSize = 14;  // pixels, square
  int selected_ = 0;
};

class TClickBox : public QWidget {
  Q_OBJECT

 public:
  explicit TClickBox(QWidget* parent);

 signals:
  void Clicked();

 protected:
  // Paints nothing of its own (a panel shows its background colour) but the focus frame.
  void paintEvent(QPaintEvent* event) override;
  // The box's colour where no figure is drawn: its palette's window colour.
  QColor Ground() const;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // A dotted frame just inside the edge while the box has the focus, black on a light
  // ground, white on a dark one, so that it shows on any colour.
  void DrawFocusFrame(QPainter& painter, const QColor& ground) const;
};

class TPenBox : public TClickBox {
  Q_OBJECT

 public:
  explicit TPenBox(QWidget* parent);
  PenValue Pen;
  void SetPen(const PenValue& pen);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
