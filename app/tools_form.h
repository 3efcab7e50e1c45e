#pragma once
// The tool palette: a small window that stays on top and offers six picture buttons for the
// main window's most used commands. Each button hides the palette while its command runs (the
// command's dialogs and the redrawn map are not covered by it) and shows it again at the same
// place; leaving the program does not show it again. Closing it only hides it (its owner shows
// the status-bar button that reopens it); it lives from the first activation to the close.
#include <QPoint>
#include <QRect>
#include <functional>
#include <optional>

#include "app/floating_window.h"

class QFrame;
class QToolButton;
class ScreenCursor;

class TToolsForm : public TFloatingWindow {
  Q_OBJECT

 public:
  // cursor is the program's screen cursor; screenArea the part of the screen windows may take,
  // at whose right edge the palette is placed. Both must outlive the palette.
  TToolsForm(QWidget* owner, ScreenCursor& cursor, const QRect& screenArea);

  // The main window's commands that the buttons run, set by the main window.
  struct MainCommands {
    std::function<void()> Nagyit, Kicsinyit, UtModosit, Kozeppont, Beallitasok, Kilepes;
  };
  MainCommands Commands;
  // Closes the main window's scale list; run whenever the palette becomes the active window.
  std::function<void()> HideScaleList;

  // Sizes the palette and its buttons from the picture of speKozep, then places it at the
  // screen's right edge, 190 from the top: every button 14 pixels wider and 8 higher than that picture, in two
  // columns and three rows, 6 pixels between the columns and at the sides, 4 between the rows,
  // above and below. Run by the constructor, again after that picture changed.
  void FormCreate();
  // The default screen cursor, and the scale list closed.
  void FormActivate();

  void speNagyitClick();
  void speKicsiClick();
  void speUtakClick();
  void speKozepClick();
  void speBeallitClick();
  void speExitClick();

  // Showing again puts the palette back where it was when it was hidden, wherever the window
  // system would place a window shown anew.
  void setVisible(bool visible) override;

  QFrame* pnlGombok;
  QToolButton* speNagyit;
  QToolButton* speKicsi;
  QToolButton* speUtak;
  QToolButton* speKozep;
  QToolButton* speBeallit;
  QToolButton* speExit;

 protected:
  bool event(QEvent* event) override;

 private:
  // Hides the palette while command runs, and shows it afterwards when showAgain (also when the
  // command throws); the palette may be freed by the command.
  void RunHidden(const std::function<void()>& command, bool showAgain);

  ScreenCursor& cursor_;
  QRect screenArea_;
  std::optional<QPoint> hiddenAt_;  // the frame's position when it was last hidden
};
