#pragma once
// What the main window and its dialogs take from the outside world: the platform's services
// (modal dialog runs, message boxes, the screen cursor, the printer, the screen), the command
// line, the installation's settings and the user's regional number format. The program plugs in
// QtAppServices; tests fill the fields with scripted services and a fixture directory.
#include <QFont>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/dialog_runner.h"
#include "platform/win/message_service.h"
#include "platform/win/print_service.h"
#include "platform/win/screen_cursor.h"
#include "platform/win/screen_metrics.h"

class QWidget;

// The platform's font dialog, preset to the current font (its face by the name the program
// keeps, code page 1250 names in Unicode; its size and style): the chosen face (code page 1250)
// on OK, none when cancelled.
using FontChooser = std::function<std::optional<std::string>(QWidget* parent, const QFont& current)>;

struct AppServices {
  DialogRunner* Dialogs = nullptr;
  MessageBoxService* Messages = nullptr;
  ScreenCursor* Cursor = nullptr;
  PrintService* Printer = nullptr;
  const ScreenMetrics* Screen = nullptr;
  FontChooser ChooseFont;

  std::string ProgramDir;               // ends in '/': where every file is looked up
  std::string ExecutablePath;           // what the first-run launcher starts
  std::vector<std::string> Parameters;  // the command line after the program's name, code page 1250
  std::string MaintenanceWord;          // "" when the installation has none
  char DecimalSeparator = '.';          // the user's regional format
  char ThousandSeparator = ',';         // '\0' for none
};

// The program's own services: Qt's dialogs, boxes, cursor, printer and screen; the executable's
// directory; the installed access word; the separators of the user's locale (where code page
// 1250 can hold them).
class QtAppServices {
 public:
  explicit QtAppServices(const QStringList& arguments);
  QtAppServices(const QtAppServices&) = delete;
  QtAppServices& operator=(const QtAppServices&) = delete;
  const AppServices& Services() const { return services_; }

 private:
  QtDialogRunner dialogs_;
  QtMessageService messages_;
  QtScreenCursor cursor_;
  QtPrintService printer_;
  QtScreenMetrics screen_;
  AppServices services_;
};

// The platform font dialog (QFontDialog), preset to FontDialogPreset(current). OK on the face it
// was preset to gives current's own face name back, so a name that the font substitutions map
// ("Arial Narrow CE") survives a dialog confirmed unchanged.
std::optional<std::string> ChooseFontWithDialog(QWidget* parent, const QFont& current);
// current with its face and style replaced by the installed family and style it resolves to:
// the font dialog lists installed families and their own style names only, and shows the first
// one listed for a name it does not list.
QFont FontDialogPreset(const QFont& current);
