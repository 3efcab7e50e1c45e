#pragma once
// The running program's globals that every unit reads, with their start values.
#include <cstdint>
#include <string>

inline bool EditMode = false;                       // hidden maintenance mode is on
inline std::string ProgramDir;                      // directory of the executable, ending in '/'
inline int ScreenPixelsPerInch = 0;                 // the screen's real pixels per inch once the window exists
inline uint8_t ListWordSize = 0;                    // bytes per half-entry of a TLista, 2 once the map control exists
inline double LabelFontScale = 1.0;                 // factor on map label font sizes; the page ratio while printing
inline std::string CeFontName = "Arial Narrow CE";  // face of the Central European font

// Sets every global to its start value; runs once before any window exists.
void CommonInit();
