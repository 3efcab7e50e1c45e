#pragma once
// The about box: the program's logo scrolls up through a small white window, rests while fully
// in view, and starts again from below; OK closes it, INFO shows the introduction pages. The
// tool window is hidden while the box is open and shown again however the box closes.
#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QTimer;
class QWidget;

class TNevjegyForm : public QDialog {
  Q_OBJECT

 public:
  // tools: the tool window, or null; showInfo runs the introduction pages.
  TNevjegyForm(QWidget* tools, std::function<void()> showInfo, QWidget* parent = nullptr);

  // One timer tick: the logo moves up a pixel, or rests (PauseCounter 1..29).
  void tmrOraTimer();
  // The logo's top inside Panel2, in pixels.
  int LogoTop() const;

  // The old 10 ms ticked at about 55 ms on its platform (the timer's resolution there): the logo
  // moves at that pace, some 18 pixels a second, and rests about 1.6 s.
  static constexpr int TickMs = 55;
  static constexpr int PauseTicks = 30;

  QWidget* Panel1;
  QWidget* Panel2;
  QLabel* imaZoma;
  QLabel* Label1;
  QPushButton* OKButton;
  QPushButton* btnInfo;
  QTimer* tmrOra;
  int PauseCounter = 0;
  bool ToolsWereVisible = false;

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* tools_;
  std::function<void()> showInfo_;
};

// The logo: the program's name drawn in a 120 x 32 picture.
QPixmap ZomaLogo();
