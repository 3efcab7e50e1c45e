#pragma once
// Everything one run of ZOMADOS works on: the tables and files of its data (DosState), the
// colours of its screens, the view of the map and the map browser's stack of earlier views.
// One instance lives for the whole run; the screens take it by reference.
#include "dos/core/dos_state.h"
#include "dos/screens/colour_tables.h"
#include "dos/screens/world_view.h"

struct DosProgram {
  DosState State;
  ColourTables Colours;
  WorldView View;
  ZoomStack Zoom;
};
