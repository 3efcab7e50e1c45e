#pragma once
// A screen test with a data set of the test's own: the test describes regions into Set, calls
// Write (which also opens the ten name indexes) and enables the regions it draws.
#include <initializer_list>

#include "dos/core/data_files_init.h"
#include "dos/screens/colour_tables.h"
#include "dos/screens/world_view.h"
#include "tests/dos/dos_fixture.h"
#include "tests/dos/screen_fixture.h"
#include "tools/dataset/data_set_builder.h"

class MapTest : public ScreenTest {
 protected:
  void Write(std::initializer_list<int> enabled) {
    Set.Write(Files.Dir.Path());
    DataFilesInit(Files.State, Files.Dir.Path());
    for (int r : enabled) Files.State.RegionEnabled[static_cast<size_t>(r)] = 1;
  }
  DosState& State() { return Files.State; }

  DosFixture Files;
  DataSetBuilder Set;
  ColourTables Colours;
  // 10 MapUnits a pixel: world (0, 0)-(1000, 1000) on the screen's (100, 100)-(200, 200).
  WorldView View{{0, 0, 1000, 1000}, {100, 100, 200, 200}, {}};
};

inline SettlementDetails OfClass(uint8_t settlementClass) {
  SettlementDetails details;
  details.Class = settlementClass;
  return details;
}

// Pixels of the colour inside the absolute rectangle, corners included.
inline int CountColour(uint8_t colour, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += Screen().At(x, y) == colour;
  return n;
}
