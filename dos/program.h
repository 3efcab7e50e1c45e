#pragma once
// The program body of ZOMADOS: the start-up in the order of the DOS program, then the main loop.
//   1. the graphics kernel, the data tables and the ten name indexes (a missing one stops the
//      program; its message goes on a display started for it, when one can start), the road
//      range, the screen font's DataCharset letters
//   2. the free memory and the memory the program needs, on the text screen
//   3. the display is started, in place of the DOS program's graphics driver search (no driver
//      file is loaded, nothing from a folder named by the environment); when it cannot start,
//      a message and exit code 1, as for a missing driver
//   4. the colour tables, 5. "zoma3.ini", "mind.bet", "atkelok.dat", 6. the introduction,
//   7. the two loops; Esc on the map, or closing the window, saves "zoma3.ini" and ends with
//      exit code 0.
// Every file of the program is found in `dir`, the current directory of the DOS program.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>

#include "platform/dos/display.h"

// Exit codes of our own, beside the run-time errors' codes (dos_run_error.h).
inline constexpr int DisplayStartFailedExitCode = 1;
inline constexpr int InputEndedExitCode = 3;     // the input script was used up
inline constexpr int InternalErrorExitCode = 4;  // a fault of the program itself, never an abort

inline constexpr long long NeededMemoryBytes = 391600;

// Starts the display; throws (any std::exception) when it cannot.
using DisplayStarter = std::function<std::unique_ptr<Display>()>;

// The whole run; the exit code. A run-time error ends it with its message on a last screen
// (until a key), on `errors`, and its code; the end of the input script (InputEndedError) with
// a message and InputEndedExitCode, leaving "zoma3.ini" as it was. No exception leaves it.
int RunZomados(const std::filesystem::path& dir, const DisplayStarter& startDisplay, std::ostream& textScreen,
               std::ostream& errors);
