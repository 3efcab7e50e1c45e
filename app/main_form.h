#pragma once
// ZOMA's main window: the menus, the map in its scroll box, the status bar with the centre
// label, the distance read-out, the buttons of the floating windows, the scale label, the scale
// bar and the two gauges; the hidden scale list. It comes up in two steps: the constructor
// (FormCreate) builds the window and the map control; the first activation, run once after the
// window is first shown, loads the data and draws the map (first_activation.cpp). It tells the
// engine's progress, messages and route results to the user (EngineWindow, RouteWindows,
// RoutePanels), shows the map's settlement information (PlaceInfoDisplay) and takes the language
// texts by control name (WindowTextSink).
#include <QMainWindow>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_services.h"
#include "app/prog_man.h"
#include "app/qt_translations.h"
#include "engine/engine_window.h"
#include "engine/lang_window_texts.h"
#include "engine/route_request.h"
#include "engine/route_services.h"
#include "mapview/map_window_hooks.h"
#include "mapview/place_info_display.h"
#include "mapview/route_panels.h"
#include "mapview/t_terkep.h"

class QAction;
class QColor;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QProgressBar;
class QScrollArea;
class Canvas;
class TScaleBar;
class TToolsForm;
class THolForm;
class TUtvonalForm;
class TStatisztForm;
class TSzovegForm;
struct RegionChoice;

class TMainForm : public QMainWindow,
                  public EngineWindow,
                  public RouteWindows,
                  public RoutePanels,
                  public PlaceInfoDisplay,
                  public MapWindowHooks,
                  public WindowTextSink {
  Q_OBJECT

 public:
  // FormCreate. The services the fields point to must outlive the window. Throws when the window
  // cannot be made.
  explicit TMainForm(const AppServices& services);
  ~TMainForm() override;

  // Start-up and shut-down.
  // The first-activation sequence; every later call returns at once. The show event queues it
  // together with the failure check, so it runs after the window is on the screen.
  void FormActivate();
  // When the configuration file is missing: language, default configuration, font, launcher.
  void FirstRunSetup();
  // The start-up failure check: a message and the window closed when the data files are
  // missing or did not load. Runs once the sequence has ended (or stopped), never during it.
  void scrollBoxEnter();
  // Saves the configuration and the settings when the data were loaded, frees the floating
  // windows. Runs once, whatever closed the window.
  void FormClose();
  // The start-up ended in its failure check (the program then exits with a failure code).
  bool StartupFailed() const { return startupFailed_; }

  // Map, scale bar and printing.
  void RedrawMap(Canvas& canvas);
  // RedrawMap on the map control's picture (every caller but printing).
  void RedrawMapScreen() {
    if (MapControl) RedrawMap(MapControl->Picture);
  }
  void pbxSkalaPaint(Canvas& canvas) const;
  void mnuNyomtatClick();
  // The nine lines of the scale list, and its size.
  void FillScaleList();

  // Commands the start-up and the status bar use.
  void mnuNyelvClick();
  void mnuKilepesClick();
  void mnuNyomtatBeallitasClick();
  void imaToolsClick();
  void imaHolClick();
  void imaUtvonalClick();
  void imaStatisztikaClick();

  // The settings command (settings_command.cpp), also the tool palette's. After OK: the
  // settings take effect on the map (SettingsAccepted), the regions and name languages chosen
  // among them (ApplyRegionChoice: names reloaded, added regions loaded, a failure reported).
  void mnuBeallitasokClick();
  void SettingsAccepted(const RegionChoice& before, const RegionChoice& chosen);
  void ApplyRegionChoice(const RegionChoice& before, RegionChoice chosen);
  // Help: the program's own help window in Hungarian, a notice in the other languages.
  void mnuTartalomClick();
  // The maintenance items of the pop-up menu, shown in the maintenance mode only
  // (maintenance_commands.cpp).
  void mnuAtkelClick();
  void Modosit();
  void mnuUttipusClick();
  void mnuTekepClick();
  void mnuSpecKerClick();
  // The one printer the map and the route list print on; the printer set-up chooses it.
  PrintService& PrinterService() const { return *services_.Printer; }

  // The map and route commands of the menus, the pop-up menu, the status bar and the tool
  // palette. None looks at who called it; a failure inside one is shown in a message box and
  // the program goes on.
  void mnuNagyitClick();
  void mnuKicsinyitClick();
  void mnuAlapClick();
  void mnuKozeppontClick();
  void lblKozepClick() { mnuKozeppontClick(); }
  void mnuSkalaClick();
  void lblSkalaClick() { mnuSkalaClick(); }
  void lstSkalaClick();
  void lstSkalaKeyPress(char key);
  void pbxSkalaClick();
  void mnuUjUtvonalClick();
  void mnuUtModositClick();
  void mnuTorolClick();
  void mnuKezdoPontClick();
  void mnuKozbeesoClick();
  void mnuVegPOntClick();
  void mnuRovidClick();
  void mnuGyorsClick();
  void mnuOlcsoClick();

  // The action (menu item) of that object name, or null.
  QAction* Action(const char* name) const;

  // EngineWindow.
  void SetCentreLabel(const std::string& text) override;
  std::string CentreLabel() const override;
  void SetGaugeMax(Gauge gauge, int max) override;
  void SetGaugeProgress(Gauge gauge, int progress) override;
  void AdvanceGauge(Gauge gauge, int by) override;
  void SetCursor(CursorShape cursor) override;
  void BeginAddedRegionsLoad(int totalRecords) override;
  void EndAddedRegionsLoad() override;

  // RouteWindows and RoutePanels.
  void ShowOverviewForSearch() override;
  void RedrawMap() override { RedrawMapScreen(); }
  void ShowRoutePanels() override;
  void HideRouteDisplay() override;
  void HideRoutePanels() override;

  // PlaceInfoDisplay: the information window TInfoForm, run through the dialog service; a file
  // error in the error box of the message service (place_info_window.cpp).
  void ShowPlaceInfoWindow(const std::string& caption, const std::vector<std::string>& lines) override;
  void ShowPlaceInfoError(const std::string& text) override;

  // MapWindowHooks: the map's distance read-out in lblXY, the scale list closed by a click on the
  // map, the route criteria enabled by picking the route's end (map_window_hooks.cpp).
  void ShowMapDistance(const std::string& text) override;
  void HideScaleList() override;
  void EnableRouteCriteria() override;

  // WindowTextSink: captions and hints by object name, then the pop-up twins, then a repaint.
  void ApplyWindowTexts(const WindowTexts& texts) override;

  bool FirstActivation = true;  // the sequence is still to run
  bool Ready = false;           // the sequence finished and the map is shown
  TTerkep* MapControl = nullptr;
  bool DataFilesPresent = false;
  bool DataLoaded = false;

  // Controls, as the form's published ones.
  QMenuBar* MnuMain = nullptr;
  QMenu* mnuLokal = nullptr;
  QWidget* pnlInfo = nullptr;
  QWidget* pnlKozep = nullptr;
  QLabel* lblKozep = nullptr;
  QWidget* pnlXY = nullptr;
  QLabel* lblXY = nullptr;
  QWidget* pnlTools = nullptr;
  QWidget* pnlHol = nullptr;
  QWidget* pnlStatisztika = nullptr;
  QWidget* pnlUtvonal = nullptr;
  QWidget* pnlSkala = nullptr;
  QLabel* lblSkala = nullptr;
  QWidget* pnlVonalzo = nullptr;
  TScaleBar* pbxSkala = nullptr;
  QProgressBar* gauRajzol = nullptr;
  QProgressBar* gauTolt = nullptr;
  QWidget* pnlMap = nullptr;
  QScrollArea* scrollBox = nullptr;
  QListWidget* lstSkala = nullptr;
  TProgMan prgCsoport;

  // The floating windows (from the first activation to the close) and the introduction pages.
  TToolsForm* ToolsForm = nullptr;
  THolForm* HolForm = nullptr;
  TUtvonalForm* UtvonalForm = nullptr;
  TStatisztForm* StatisztForm = nullptr;
  std::unique_ptr<TSzovegForm> SzovegForm;

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The engine's information boxes, shown through the platform's message boxes.
  class EngineMessages : public MessageService {
   public:
    explicit EngineMessages(MessageBoxService& boxes) : boxes_(boxes) {}
    void ShowMessage(const std::string& text) override { boxes_.ShowMessage(MessageKind::Information, text); }

   private:
    MessageBoxService& boxes_;
  };

  void BuildMenus();
  // The scale list's click and keys (scale_list_commands.cpp); once lstSkala exists.
  void ConnectScaleList();
  // Runs command; an exception it throws becomes a message box in the current language.
  void RunCommand(const std::function<void()>& command);
  void SetRouteMode(RouteMode mode);
  void BuildStatusBar();
  void CreateFloatingWindows();
  void FreeFloatingWindows();
  void ApplyTexts(const WindowTexts& texts);
  void CopyPopupTwins();
  void SetLabelFaces(bool withXY);
  // The window's frame on the available screen area (main_window_placement.h), with the frame's
  // margins once the window manager has told them.
  void FitOnScreen();
  // Scroll positions after a redraw or a resize: the top-left corner at the two coarsest
  // scales, else the middle of the picture.
  void SetScrollPositions();
  // The splash of the introduction pages while the data load.
  void ShowSplash();
  void RunIntroductionPages();
  void ShowFloatingWindowsAfterStart();
  // Every floating window where it covers none of the window's controls nor another floating
  // window, wholly on the available screen (floating_window_placement.h).
  void PlaceFloatingWindows();
  QProgressBar* GaugeOf(Gauge gauge) const;
  // The status bar is painted at most once a frame (status_bar.cpp): changes only mark what
  // they changed, then the whole change asks for a painting, which runs when a frame has passed
  // since the last one and otherwise is left to the next one or to the event loop.
  void PaintStatusBar();
  // A gauge's value and range, marked for the next painting.
  void SetGaugeValue(QProgressBar* gauge, int value);
  void SetGaugeRange(QProgressBar* gauge, int max);
  // The bar colour of a gauge (the platform's highlight colour of the bar).
  static void SetGaugeColour(QProgressBar* gauge, const QColor& colour);

  AppServices services_;
  EngineMessages engineMessages_;
  bool activationQueued_ = false;
  bool closed_ = false;
  bool startupFailed_ = false;
  bool framed_ = false;  // fitted with the frame's real margins
  std::chrono::steady_clock::time_point statusBarPainted_{};
  // Qt's own texts in the interface language, set with every language switch.
  QtTranslations qtTranslations_;
};
