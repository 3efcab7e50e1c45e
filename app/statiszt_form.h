#pragma once
// The route statistics window: kilometres, time and cost per road class and in total, one list
// box of fixed-pitch lines ("Courier New" 8 point bold) filling the window, rewritten by every
// route computation.
#include <QListWidget>
#include <string>
#include <vector>

#include "app/floating_window.h"

class TStatisztForm : public TFloatingWindow {
  Q_OBJECT

 public:
  explicit TStatisztForm(QWidget* owner);

  // The statistics lines (code page 1250) into lstStatiszt.
  void LoadLists(const std::vector<std::string>& lines);

  QListWidget* lstStatiszt = nullptr;

 protected:
  // Showing takes the map's current statistics, and so does every showing of the main window's
  // pnlStatisztika, which each route computation makes, also while this window is open.
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TakeMapStatistics();
  QWidget* statisticsButton_ = nullptr;
};
