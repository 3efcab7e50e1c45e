/*
 * Shows the lines the map's route holds in Statiszt, fetching them itself instead of being handed
 * them. It does so when it is shown and, through an event filter, when the main window's
 * pnlStatisztika is shown.
 */
#include "app/statiszt_form.h"

#include <QEvent>
#include <QVBoxLayout>

#include "app/main_form.h"
#include "platform/win/cp1250_qstring.h"

TStatisztForm::TStatisztForm(QWidget* owner) : TFloatingWindow(owner, "StatisztForm", {320, 200}) {
  // A tool window of the main window stays above it; staying above every window would cover
  // the dialogs opened over the map (the settings dialog's Load button).
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  lstStatiszt = new QListWidget(this);
  lstStatiszt->setObjectName("lstStatiszt");
  QFont font(QStringLiteral("Courier New"));
  font.setPointSize(8);
  font.setBold(true);
  lstStatiszt->setFont(font);
  layout->addWidget(lstStatiszt);
  // The owner must have built pnlStatisztika by now; otherwise no filter is installed and the list
  // is refreshed only by showing this window.
  if (auto* main = qobject_cast<TMainForm*>(owner); main && main->pnlStatisztika) {
    statisticsButton_ = main->pnlStatisztika;
    statisticsButton_->installEventFilter(this);
  }
}

void TStatisztForm::LoadLists(const std::vector<std::string>& lines) {
  lstStatiszt->clear();
  for (const std::string& line : lines) lstStatiszt->addItem(Cp1250ToQString(line));
}

void TStatisztForm::TakeMapStatistics() {
  const auto* main = qobject_cast<TMainForm*>(parentWidget());
  // Without a main form or a map the list keeps its old lines.
  if (main && main->MapControl) LoadLists(main->MapControl->Route.Statiszt);
}

void TStatisztForm::showEvent(QShowEvent* event) {
  TFloatingWindow::showEvent(event);
  TakeMapStatistics();
}

bool TStatisztForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == statisticsButton_ && event->type() == QEvent::Show) TakeMapStatistics();
  // The event is only observed and goes on to the panel.
  return TFloatingWindow::eventFilter(watched, event);
}
