#pragma once
// The settings dialog: edits its own working copy (Settings) of the display and costing
// settings. The opener fills Settings, calls SettingsToControls, runs the dialog and, after OK,
// reads Settings back (OK has already run ControlsToSettings). In averages-only mode only the
// averages page is shown.
//
// Pages: roads (background colour; visibility, colour and width per road class), settlements
// (label visibility per class, transparent labels), averages (the 19 number edits), route (the
// route pen, the flag colours, names along the route, automatic visibility), regions (the shown
// regions and their name languages). A click on a settlement class's sample box chooses its
// label font through ChooseLabelFont.
#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/label_font_dialog.h"
#include "app/settings_command.h"
#include "engine/t_beallitas.h"

struct BeallitasTexts;
class QCheckBox;
class QKeyEvent;
class QSpinBox;
class TClickBox;
class TColorGrid;
class TPenBox;
class TSampleBox;
class TSettingsPreview;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class DialogRunner;
class MapEngine;
class MessageBoxService;

enum class BeallitasMode { Full, AveragesOnly };

// The platform's open/save file dialog started in dir with initialName chosen (none when empty):
// the chosen path as the file system holds it (UTF-8), none when cancelled. save selects the
// save dialog. Paths and names are the file system's bytes, not code page 1250.
using SettingsFileChooser = std::function<std::optional<std::string>(QWidget* parent, bool save, const std::string& dir,
                                                                     const std::string& initialName)>;

// A settings file chosen in the program's directory: its name as the settings and ZOMA.CFG hold
// it (code page 1250), and the file that name finds there, letter case aside, if any.
struct ChosenSettingsFile {
  std::string Name;
  std::optional<std::filesystem::path> Existing;
};

class TBeallitasForm : public QDialog {
  Q_OBJECT

 public:
  TBeallitasForm(BeallitasMode mode, MessageBoxService& messages, int uiLanguage, char decimalSeparator,
                 SettingsFileChooser chooseFile, QWidget* parent = nullptr);

  // Sets every text of the dialog for UI language 0..4; above 4 it does nothing.
  void ApplyLanguage(int language);
  void SettingsToControls();
  // Full mode: the region page from the map's regions (names, shown, name languages).
  void FillRegionPage(const MapEngine& map);
  // The region boxes and the chosen name languages.
  RegionChoice ChosenRegions() const;
  // A click on region r's language button: the name-language picker, run through Runner.
  void btnRegionClick(int region);
  // Reads the controls into Settings; false (Settings partly filled) when an average does not
  // convert or is out of range: a speed of 0 or below, a negative consumption, extra cost or
  // fuel price. ShowBadAverage then tells the user about the first such box.
  bool ControlsToSettings();
  // After a refused ControlsToSettings: the message for the first bad average (a text that is no
  // number is named; a number out of range gets the averages message), then that box on its
  // page gets the focus with its text selected.
  void ShowBadAverage();
  // The number edits' key filter: true when the typed key passes (a digit, a blank, the full
  // stop, the locale's decimal separator, Backspace or a key that types no character).
  bool edtESebesKeyPress(const QKeyEvent& key) const;

  // After every change, with the working copy overlaid by the display controls (what the
  // preview shows), after imaTeszt has been redrawn.
  std::function<void(const TBeallitas&)> PreviewChanged;
  // The sample map (Full mode only; null in averages-only mode).
  TSettingsPreview* imaTeszt = nullptr;
  // The working copy with the display values (colours, pens, fonts, visibility, label and route
  // choices) taken from the controls; the averages are left as they are.
  TBeallitas ShownSettings() const;

  TBeallitas Settings;
  bool Updating = false;

  QTabWidget* pgcLapok = nullptr;
  QWidget* tabRegio = nullptr;
  QWidget* tabTerkep = nullptr;
  QWidget* tabHelyseg = nullptr;
  QWidget* tabAtlagok = nullptr;
  QWidget* tabUtvonal = nullptr;
  TClickBox* pnlAlapSzin = nullptr;
  // By road class index 0 DirtRoad .. 4 Motorway, 5 InSettlementRoad (RoadVisible [10]).
  std::array<QCheckBox*, 6> RoadChecks{};        // chkF chkDJ chkDN chkE chkA chkVU
  std::array<QCheckBox*, 5> SettlementChecks{};  // chkFa chkK chkKV chkV chkNV, SettlementClass 0..4
  DialogRunner* Runner = nullptr;
  QLabel* lblRegio = nullptr;
  QLabel* lblNyelv = nullptr;
  QCheckBox* chkRomania = nullptr;
  QCheckBox* chkMagyar = nullptr;
  // Region r at index r - 1: chkErdely chkMagyarDT chkMagyarKT chkMuntenia chkMoldova chkSzlovak,
  // and their name-language buttons btnErdely .. btnSzlovak.
  std::array<QCheckBox*, RegionCount> RegionChecks{};
  std::array<QPushButton*, RegionCount> RegionButtons{};
  std::array<uint8_t, RegionCount> RegionLanguage{};  // 1-based position in the region's Languages
  QLabel* Label8 = nullptr;                           // background colour
  QLabel* Label3 = nullptr;                           // visible column of the roads
  QLabel* Label1 = nullptr;                           // colour column
  QLabel* Label2 = nullptr;                           // width column
  // By road class index as RoadChecks: pnlF .. pnlVU hold the road pens, speF .. speVU their widths.
  std::array<TPenBox*, 6> RoadPens{};
  std::array<QSpinBox*, 6> RoadWidths{};
  TColorGrid* grdColor = nullptr;       // road colours
  TColorGrid* grdAlapColor = nullptr;   // background colour
  TColorGrid* clrGrdUtvonal = nullptr;  // route line and flag colours
  TPenBox* pbxUtvonal = nullptr;        // the route pen
  QSpinBox* speUtvonal = nullptr;
  TPenBox* pbxKezd = nullptr;  // start flag colour
  TPenBox* pbxVeg = nullptr;   // end flag colour
  size_t ColorTarget = 0;      // road class index whose colour grdColor edits
  int RouteColorTarget = 0;    // 1 route line, 2 start flag, 3 end flag
  QGroupBox* GroupBox2 = nullptr;
  QLabel* lblLathato = nullptr;
  // The settlement classes' names in their label fonts, SettlementClass 0..4 (pbxF .. pbxNV).
  std::array<TSampleBox*, 5> SampleBoxes{};
  // Their label fonts by SettlementClass (LabelFont [4 - class]); sizes within 1..MaxLabelFontSize.
  std::array<FontValue, 5> SampleFonts{};
  LabelFontChooser ChooseLabelFont = ChooseLabelFontWithDialog;
  // A click on the sample box of settlement class 0..4: the font choice, then the preview.
  void pbxFClick(size_t settlementClass);
  // Row labels of the averages, by road class index as the edits (Label12 .. lblAP, Label15).
  std::array<QLabel*, 6> AverageRowLabels{};
  QLabel* Label13 = nullptr;  // speed column
  QLabel* Label14 = nullptr;  // consumption and extra cost columns
  QLabel* Label4 = nullptr;   // fuel price
  QLabel* Label5 = nullptr;   // route line
  QLabel* Label6 = nullptr;   // start flag
  QLabel* Label7 = nullptr;   // end flag
  QCheckBox* chkAttetszo = nullptr;
  QCheckBox* chkHivatalos = nullptr;
  QCheckBox* chkUtHely = nullptr;
  QCheckBox* chkAutomatikusan = nullptr;
  std::array<QLineEdit*, 6> SpeedEdits{};        // edtFSebes .. edtVSebes
  std::array<QLineEdit*, 6> ConsumptionEdits{};  // edtFFogy .. edtVFogy
  std::array<QLineEdit*, 6> ExtraCostEdits{};    // edtFPlussz .. edtVPlussz
  QLineEdit* edtUzemAnyagAr = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
  QPushButton* btnSave = nullptr;
  QPushButton* btnLoad = nullptr;

  // The background colour held by pnlAlapSzin (0x00BBGGRR).
  uint32_t BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(uint32_t colour);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The pages and the buttons, built in this order: the order of creation is Tab's order where
  // SetTabOrder does not set one. The texts come from ApplyLanguage.
  void CreateRegionPage();
  void CreateRoadPage();
  void CreateSettlementPage();
  void CreateAveragesPage();
  void CreateRoutePage();
  void AddPages(BeallitasMode mode);
  void CreateButtons(QVBoxLayout& layout, BeallitasMode mode);
  void SetTabOrder();
  // A check box whose toggling redraws the preview.
  QCheckBox* MakeCheck(QWidget* page, const char* name);
  // A number edit of the averages page: 12 characters, typed keys filtered by eventFilter.
  QLineEdit* MakeAverageEdit(const std::string& name);
  // The caption prefix of the language followed by the working copy's file name.
  void ShowCaption();
  void btnOKClick();
  void btnSaveClick();
  void btnLoadClick();
  void chkAutomatikusanClick();
  // A region box changed: the buttons follow the boxes, the country boxes their regions.
  void chkErdelyClick();
  void Changed();
  void ShowSampleFont(size_t settlementClass);
  void DisplayControlsTo(TBeallitas& settings) const;
  // The settings file a chosen path stands for: a file directly inside ProgramDir whose name,
  // with the default extension ".ini" added, code page 1250 can hold in 12 characters and (for
  // a save) is none of the program's own files; none, with a message, otherwise.
  std::optional<ChosenSettingsFile> ChosenFileInProgramDir(const std::string& path, bool save);

  MessageBoxService& messages_;
  int uiLanguage_;
  char decimalSeparator_;
  SettingsFileChooser chooseFile_;
  uint32_t backgroundColor_ = 0;
  QLineEdit* badAverage_ = nullptr;  // the first average that ControlsToSettings refused
  bool badAverageConverts_ = false;  // it is a number, but out of range
  const BeallitasTexts* texts_ = nullptr;
  std::array<std::vector<std::string>, RegionCount> languageNames_;
};

// The refusal shown at OK, in UI language 0..3 (code page 1250).
std::string BadAveragesMessage(int uiLanguage);
// An average whose text is no number: the conversion's own message naming text (code page 1250).
std::string NotAFloatingPointValueMessage(const std::string& text);

// The settings command's exchange: a working copy of live, the dialog run, live replaced by the
// copy on OK. True on OK.
bool RunSettingsDialog(DialogRunner& runner, MessageBoxService& messages, TBeallitas& live, BeallitasMode mode,
                       int uiLanguage, char decimalSeparator, SettingsFileChooser chooseFile, QWidget* parent = nullptr,
                       const MapEngine* regions = nullptr, RegionChoice* chosen = nullptr);
