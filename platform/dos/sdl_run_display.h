#pragma once
// The display for a run of the DOS program, chosen by the environment: with ZOMADOS_SCRIPT naming
// an input script (event_script.h) the headless display plays it, writing its dumps into the
// directory ZOMADOS_DUMPS when that is set; otherwise the SDL window, scaled by ZOMADOS_SCALE
// (1..8, default 2) and in full screen when ZOMADOS_FULLSCREEN is 1. The window must be one
// that shows: SDL's invisible fall-backs are refused, as no display.
#include <memory>

#include "platform/dos/display.h"

inline constexpr const char* ScriptVariable = "ZOMADOS_SCRIPT";
inline constexpr const char* DumpDirectoryVariable = "ZOMADOS_DUMPS";

// Throws ScriptError for a script that cannot be read or parsed, std::runtime_error when no
// window can be opened or none would show.
std::unique_ptr<Display> MakeRunDisplay();
