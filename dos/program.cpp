#include "dos/program.h"

#include <unistd.h>

#include <exception>
#include <new>
#include <ostream>
#include <string>

#include "dos/core/data_files_init.h"
#include "dos/core/dos_run_error.h"
#include "dos/core/startup_files.h"
#include "dos/dos_program.h"
#include "dos/intro_text.h"
#include "dos/main_loop.h"
#include "dos/screens/colour_tables.h"
#include "platform/dos/bitmap_font.h"
#include "platform/dos/console.h"
#include "platform/dos/graphics.h"
#include "platform/dos/termination.h"

namespace {

// What the system can still give, in bytes: shown for information only, as the DOS program did.
long long FreeMemoryBytes() {
  const long pages = sysconf(_SC_AVPHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
  return pages > 0 && pageSize > 0 ? static_cast<long long>(pages) * pageSize : 0;
}

// The console for the run, detached again however the run ends.
class AttachedConsole {
 public:
  explicit AttachedConsole(Display& display) : console_(display) { AttachConsole(&console_); }
  ~AttachedConsole() { AttachConsole(nullptr); }
  AttachedConsole(const AttachedConsole&) = delete;
  AttachedConsole& operator=(const AttachedConsole&) = delete;

 private:
  Console console_;
};

// The last screen of a run that a run-time error ends: the message and a request for a key, so
// that a user who started the program without a terminal sees why it ended. The key may never
// come (the window closed, the script used up, the display failed): the run ends all the same,
// with the error that ended it.
void ShowFinalMessage(const std::string& message) {
  SetViewPort(0, 0, MaxX, MaxY, true);
  SetBkColor(0);
  ClearDevice();
  SetTextStyle(TextFont::Default, 1);
  SetColor(15);
  OutTextXY(10, 10, message);
  OutTextXY(10, 30, "press a key");
  try {
    if (ReadKey() == 0) ReadKey();
  } catch (const std::exception&) {  // no more input, or the display failed: the error stands
  }
}

// Steps 4 to 7, with the display running. Closing the window or SIGTERM / SIGINT ends the run as
// Esc on the map does, settings saved; a run-time error shows its message on the screen before
// it ends the run.
void RunOnScreen(DosProgram& program) {
  bool settingsRead = false;
  try {
    SetRoadColours(program.Colours, 7, 6, 9, 15, 14, 2);
    SetUiColours(program.Colours, 8, 14, 15, 15, 15, 3, 1);
    SetMarkColours(program.Colours, 7, 11, 12, 10, 15);
    LoadStartupFiles(program.State);
    settingsRead = true;
    ShowIntroText(program.State, program.Colours.UiColours);
    MainProgram(program);
  } catch (const InputEndedError& e) {
    const bool userEnded =
        e.WhyEnded() == InputEndedError::Reason::WindowClosed || e.WhyEnded() == InputEndedError::Reason::Terminated;
    if (!userEnded || !settingsRead) throw;
    SaveLanguageRegionSettings(program.State);
  } catch (const DosRunError& e) {
    ShowFinalMessage(DosRunErrorMessage(e));
    throw;
  } catch (const std::bad_alloc&) {
    ShowFinalMessage(DosRunErrorMessage(DosRunError(DosRunErrorCode::HeapOverflow, "memory")));
    throw;
  } catch (const std::exception& e) {
    ShowFinalMessage(std::string("Internal error: ") + e.what());
    throw;
  }
}

// A run-time error met before the display started: shown as one met later is, on a display
// started for it, so that a user without a terminal sees it too. Without a display it is left to
// the error stream alone.
void ShowBeforeTheRun(const DisplayStarter& startDisplay, const std::string& message) {
  std::unique_ptr<Display> display;
  try {
    display = startDisplay();
  } catch (const std::exception&) {
    return;
  }
  AttachedConsole console(*display);
  ShowFinalMessage(message);
}

}  // namespace

int RunZomados(const std::filesystem::path& dir, const DisplayStarter& startDisplay, std::ostream& textScreen,
               std::ostream& errors) {
  const TerminationSignals endingSignals;
  try {
    InitGraph();
    auto program = std::make_unique<DosProgram>();  // the route tables are large for the stack
    try {
      DataFilesInit(program->State, dir);
    } catch (const DosRunError& e) {
      ShowBeforeTheRun(startDisplay, DosRunErrorMessage(e));
      throw;
    }
    ResetRoadRange(program->State);
    InstallExtendedFont();

    textScreen << FreeMemoryBytes() << " bytes available\n"
               << "This program needs " << NeededMemoryBytes << " bytes free memory\n";
    textScreen.flush();

    std::unique_ptr<Display> display;
    try {
      display = startDisplay();
    } catch (const std::exception& e) {
      errors << "The display cannot start: " << e.what() << "\n";
      return DisplayStartFailedExitCode;
    }
    {
      AttachedConsole console(*display);
      RunOnScreen(*program);
    }
    display.reset();  // the graphics mode ends before the program does
    return 0;
  } catch (const DosRunError& e) {
    errors << DosRunErrorMessage(e) << "\n";
    return DosRunErrorExitCode(e);
  } catch (const InputEndedError& e) {
    errors << "Input ended: " << e.what() << "; the settings are not saved\n";
    return InputEndedExitCode;
  } catch (const std::bad_alloc&) {
    const DosRunError e(DosRunErrorCode::HeapOverflow, "memory");
    errors << DosRunErrorMessage(e) << "\n";
    return DosRunErrorExitCode(e);
  } catch (const std::exception& e) {
    errors << "Internal error: " << e.what() << "\n";
    return InternalErrorExitCode;
  }
}
