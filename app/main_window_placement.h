#pragma once
// Where the main window goes at start: its frame (title bar and borders included) as large as
// the screen less 50 pixels each way, shrunk where the area that the desktop leaves to windows
// (the screen less its panels and docks) is smaller, and centred on that area, so that no part
// of the window, its status bar least of all, lies under a panel or off the screen.
#include <QRect>

QRect MainWindowFrame(QSize screen, const QRect& available);
