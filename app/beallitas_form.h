#pragma once
// The settings dialog: edits its own working copy (Settings) of the display and costing
// settings. The opener fills Settings, calls SettingsToControls, runs the dialog and, after OK,
// reads Settings back (OK has already run ControlsToSettings). In averages-only mode only the
// averages page is shown.
//
// Controls kept here: the background colour (pnlAlapSzin's colour), the visibility boxes of the
// road and settlement classes, the four option boxes and the 19 average edits. Pens, fonts and
// flag colours have no controls yet: they pass through the working copy unchanged.
#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/t_beallitas.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class DialogRunner;
class MessageBoxService;

enum class BeallitasMode { Full, AveragesOnly };

// The platform's open/save file dialog started in dir: the chosen path (code page 1250), none
// when cancelled. save selects the save dialog.
using SettingsFileChooser =
    std::function<std::optional<std::string>(QWidget* parent, bool save, const std::string& dir)>;

class TBeallitasForm : public QDialog {
  Q_OBJECT

 public:
  TBeallitasForm(BeallitasMode mode, MessageBoxService& messages, int uiLanguage, char decimalSeparator,
                 SettingsFileChooser chooseFile, QWidget* parent = nullptr);

  void SettingsToControls();
  // Reads the controls into Settings; false (Settings partly filled) when an average does not
  // convert or is out of range: a speed of 0 or below, a negative consumption, extra cost or
  // fuel price.
  bool ControlsToSettings();

  // The preview is drawn from the working copy after every change; the sample map plugs in here.
  std::function<void(const TBeallitas&)> PreviewChanged;

  TBeallitas Settings;
  bool Updating = false;

  QTabWidget* pgcLapok = nullptr;
  QWidget* tabTerkep = nullptr;
  QWidget* tabAtlagok = nullptr;
  QWidget* tabUtvonal = nullptr;
  QWidget* pnlAlapSzin = nullptr;
  // By road class index 0 DirtRoad .. 4 Motorway, 5 InSettlementRoad (RoadVisible [10]).
  std::array<QCheckBox*, 6> RoadChecks{};        // chkF chkDJ chkDN chkE chkA chkVU
  std::array<QCheckBox*, 5> SettlementChecks{};  // chkFa chkK chkKV chkV chkNV, SettlementClass 0..4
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

 private:
  void btnOKClick();
  void btnSaveClick();
  void btnLoadClick();
  void chkAutomatikusanClick();
  void Changed();
  // The file name part of a chosen path inside ProgramDir; none (with a message) otherwise.
  std::optional<std::string> FileNameInProgramDir(const std::string& path);

  MessageBoxService& messages_;
  int uiLanguage_;
  char decimalSeparator_;
  SettingsFileChooser chooseFile_;
  uint32_t backgroundColor_ = 0;
};

// The refusal shown at OK, in UI language 0..3 (code page 1250).
std::string BadAveragesMessage(int uiLanguage);
// The refusal of a settings file outside the program's directory.
std::string SettingsFileOutsideMessage(int uiLanguage);
// Save or Load of a settings file whose name has more than MaxSettingsFileName characters.
std::string SettingsFileNameTooLongMessage(int uiLanguage);

// The settings command's exchange: a working copy of live, the dialog run, live replaced by the
// copy on OK. True on OK.
bool RunSettingsDialog(DialogRunner& runner, MessageBoxService& messages, TBeallitas& live, BeallitasMode mode,
                       int uiLanguage, char decimalSeparator, SettingsFileChooser chooseFile,
                       QWidget* parent = nullptr);
