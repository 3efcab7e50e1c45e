#include "app/main_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <stdexcept>

#include "app/app_title.h"
#include "app/settings_file_messages.h"
#include "app/szoveg_form.h"
#include "app/waypoints_dialog.h"
#include "engine/common.h"
#include "platform/win/cp1250_qstring.h"

namespace {

const AppServices& Checked(const AppServices& services) {
  if (!services.Dialogs || !services.Messages || !services.Cursor || !services.Printer || !services.Screen)
    throw std::invalid_argument("the main window needs every service");
  return services;
}

}  // namespace

TMainForm::TMainForm(const AppServices& services) : services_(Checked(services)), engineMessages_(*services_.Messages) {
  setObjectName("MainForm");
  // The map picture's fonts follow the screen's pixels per inch, so it is known before the map
  // control exists. The real value: the old program kept only its low byte, which is 0 at 256
  // and wrong above 255.
  ScreenPixelsPerInch = services_.Screen->PixelsPerInch();
  QFont windowFont(QStringLiteral("Zoma"));
  windowFont.setPixelSize(13);
  windowFont.setBold(true);
  setFont(windowFont);

  BuildMenus();
  auto* body = new QWidget(this);
  body->setObjectName("body");
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  pnlMap = new QWidget(body);
  pnlMap->setObjectName("pnlMap");
  auto* mapLayout = new QVBoxLayout(pnlMap);
  mapLayout->setContentsMargins(0, 0, 0, 0);
  scrollBox = new QScrollArea(pnlMap);
  scrollBox->setObjectName("scrollBox");
  scrollBox->setWidgetResizable(false);
  scrollBox->horizontalScrollBar()->setSingleStep(10);
  scrollBox->verticalScrollBar()->setSingleStep(10);
  mapLayout->addWidget(scrollBox);
  layout->addWidget(pnlMap, 1);
  BuildStatusBar();
  pnlInfo->setParent(body);
  layout->addWidget(pnlInfo);
  setCentralWidget(body);
  lstSkala = new QListWidget(body);
  lstSkala->setObjectName("lstSkala");
  QPalette listColours = lstSkala->palette();
  listColours.setColor(QPalette::Base, QColor(255, 255, 0));
  lstSkala->setPalette(listColours);
  QFont listFont(QStringLiteral("Fixedsys"));
  listFont.setPixelSize(15);
  listFont.setBold(false);
  lstSkala->setFont(listFont);
  lstSkala->setUniformItemSizes(true);
  lstSkala->hide();
  ConnectScaleList();
  ApplyTexts(BuiltInWindowTexts());

  // FormCreate: the map control in the scroll box (1200 x 800, scrolled to its corner).
  MapControl = new TTerkep(scrollBox);
  MapControl->setObjectName("MapControl");
  MapControl->Window = this;
  MapControl->Messages = &engineMessages_;
  MapControl->RouteUi = this;
  MapControl->Panels = this;
  MapControl->InfoDisplay = this;
  MapControl->WindowHooks = this;
  MapControl->PopupMenu = mnuLokal;
  MapControl->WaypointsDialog = new WaypointsDialog(*MapControl, services_, MapControl);
  MapControl->DecimalSeparator = services_.DecimalSeparator;
  ProgramDir = services_.ProgramDir;
  if (!ProgramDir.empty() && ProgramDir.back() != '/') ProgramDir += '/';
  setWindowTitle(Cp1250ToQString(ApplicationTitle));
  FitOnScreen();
  FirstActivation = true;
  Ready = false;
}

TMainForm::~TMainForm() {
  // The map control may outlive nothing it points to: it goes with the scroll box below.
  if (MapControl) {
    MapControl->Window = &MapControl->HeadlessWindow;
    MapControl->Messages = &MapControl->HeadlessMessages;
    MapControl->RouteUi = &MapControl->HeadlessRouteWindows;
    MapControl->Display = &MapControl->HeadlessDisplay;
    MapControl->Panels = nullptr;
    MapControl->InfoDisplay = nullptr;
    MapControl->WindowHooks = nullptr;
  }
  SzovegForm.reset();
  FreeFloatingWindows();
}

QAction* TMainForm::Action(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }

void TMainForm::SetLabelFaces(bool withXY) {
  const QString face = Cp1250ToQString(CeFontName);
  for (QLabel* label : {lblKozep, lblSkala, withXY ? lblXY : nullptr}) {
    if (!label) continue;
    QFont font = label->font();
    font.setFamily(face);
    label->setFont(font);
  }
}

void TMainForm::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // The window manager framing the window moves it: now the frame is known and the window is
  // fitted once more with it, before anything else places it.
  if (!framed_ && windowHandle() && !windowHandle()->frameMargins().isNull()) FitOnScreen();
}

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The first activation runs once the window is on the screen, from the event loop, and the
  // failure check right after it: neither depends on the order in which the platform activates
  // and focuses windows.
  if (FirstActivation && !activationQueued_) {
    activationQueued_ = true;
    QTimer::singleShot(0, this, [this] {
      FormActivate();
      scrollBoxEnter();
    });
  }
}

void TMainForm::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (!Ready) return;
  SetScrollPositions();
  lstSkala->hide();
}

void TMainForm::FormClose() {
  if (closed_) return;
  closed_ = true;
  SzovegForm.reset();
  if (DataFilesPresent && DataLoaded && MapControl) {
    // A file that could not be written keeps its old contents; the user is told which.
    switch (MapControl->SaveConfig()) {
      case ConfigSaveResult::Saved: break;
      case ConfigSaveResult::ConfigFileFailed:
        services_.Messages->ShowMessage(
            MessageKind::Warning,
            ConfigSaveFailedMessage(MapControl->UiLanguage, MapControl->ConfigFileName, MapControl->Settings.FileName));
        break;
      case ConfigSaveResult::SettingsFileFailed:
        services_.Messages->ShowMessage(MessageKind::Warning,
                                        SaveFailedMessage(MapControl->UiLanguage, MapControl->Settings.FileName));
        break;
      case ConfigSaveResult::SettingsFileKept:
        // Only settings the user chose are lost by keeping the file; the defaults are not.
        if (MapControl->SettingsChosen)
          services_.Messages->ShowMessage(
              MessageKind::Warning, SettingsFileKeptMessage(MapControl->UiLanguage, MapControl->Settings.FileName));
        break;
    }
    delete MapControl;
    MapControl = nullptr;
  } else if (MapControl) {
    // The map control stays to the end; the overview it reports to goes now.
    MapControl->Display = &MapControl->HeadlessDisplay;
  }
  FreeFloatingWindows();
}

void TMainForm::mnuKilepesClick() {
  Ready = false;
  close();
}
