// The first activation: everything between the window's appearance and the map on the screen,
// once per run, and the start-up failure check that follows it.
#include <QAction>
#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>
#include <cstdio>
#include <exception>

#include "app/main_form.h"
#include "app/maintenance_word.h"
#include "app/szoveg_form.h"
#include "engine/common.h"
#include "engine/datafiles/data_error.h"
#include "engine/datafiles/find_file.h"
#include "engine/lang_texts.h"
#include "engine/no_memory_error.h"

namespace {

// The start-up failure besides TxtNoMemory; the same words in every language.
constexpr const char* MsgDataFileMissing = "Data file mising ! Can not run ZOMA";

// The message boxes name no file; whoever installs the data learns from standard error which
// file failed and why, one line for each failed start.
void ReportStartupFailure(const std::string& cause) { std::fprintf(stderr, "ZOMA: cannot start: %s\n", cause.c_str()); }

std::string LoadFailureCause(const MapEngine& engine) {
  return engine.LoadError ? engine.LoadError->what() : "not enough memory to load the regions";
}

}  // namespace

void TMainForm::FormActivate() {
  if (!FirstActivation) return;
  FirstActivation = false;
  // A failure anywhere skips the rest: Ready stays False, and the data flags keep what they
  // reached, so the failure check reports it.
  try {
    if (MaintenanceModeRequested(services_.Parameters, services_.MaintenanceWord)) {
      for (const char* name : {"N4", "mnuAtkel", "mnuKoordMod", "mnuUttipus", "mnuTekep", "mnuSpecKer"})
        Action(name)->setVisible(true);
      EditMode = true;
    }
    repaint();
    CreateFloatingWindows();
    MapControl->InitRegions();
    if (!FindFileNoCase(ProgramDir, "zoma.cfg")) FirstRunSetup();
    const std::optional<std::string> missing = MapControl->MissingDataFile();
    DataFilesPresent = !missing;
    if (!DataFilesPresent) {
      ReportStartupFailure(DataError(*missing, -1, DataErrorKind::Missing).what());
      return;
    }
    MapControl->ReadConfig();
    SetLabelFaces(false);
    ApplyLanguage(MapControl->UiLanguage, MapControl->Regions, *this);
    gauTolt->setRange(0, std::max(MapControl->CountRecordsToLoad(), 0));
    ShowSplash();
    DataLoaded = MapControl->LoadShownRegions();
    if (!DataLoaded) {
      ReportStartupFailure(LoadFailureCause(*MapControl));
      return;
    }
    gauTolt->hide();
    SetGaugeColour(gauRajzol, Qt::red);
    MapControl->ComputeOverview(false);
    FillScaleList();
    RedrawMapScreen();
    pnlSkala->show();
    pnlXY->show();
    RunIntroductionPages();
    ShowFloatingWindowsAfterStart();
    Ready = true;
  } catch (const std::exception& error) {
    // A data file read outside the region loaders (a letter-start file, the crossing file).
    ReportStartupFailure(error.what());
    SzovegForm.reset();
  } catch (...) {
    ReportStartupFailure("unexpected failure");
    SzovegForm.reset();
  }
}

void TMainForm::ShowSplash() {
  SzovegForm =
      std::make_unique<TSzovegForm>(this, MapControl->UiLanguage, services_.Screen->Height(), ScreenPixelsPerInch);
  SzovegForm->resize(SzovegForm->width(), std::max(height() - pnlInfo->height(), 60));
  SzovegForm->show();
  for (QPushButton* button : {SzovegForm->btnExit, SzovegForm->btnNext, SzovegForm->btnPrec}) button->hide();
  SzovegForm->move(SzovegForm->x(), y());
  SzovegForm->repaint();
  // Once through the events, so the splash is on the screen before the loading holds the loop.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TMainForm::RunIntroductionPages() {
  SzovegForm->hide();
  for (QPushButton* button : {SzovegForm->btnExit, SzovegForm->btnNext, SzovegForm->btnPrec}) button->show();
  services_.Dialogs->Run(*SzovegForm);
  SzovegForm.reset();
}

void TMainForm::scrollBoxEnter() {
  // Only after the sequence, and only until the window closes.
  if (FirstActivation || closed_) return;
  const char* message = !DataFilesPresent ? MsgDataFileMissing : !DataLoaded ? TxtNoMemory : nullptr;
  if (!message) return;
  startupFailed_ = true;
  services_.Messages->ShowMessage(MessageKind::Information, message);
  close();
}
