#pragma once
// The application title: the main window's caption, the title of message boxes and print jobs,
// the footer of the printed map and the name of the first-run launcher.
inline constexpr const char* ApplicationTitle = "ZOMA 4.1";
