// The classes shown by scale when the automatic visibility is on.
#include "mapview/auto_visibility.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/t_beallitas.h"

namespace {

// Flags as text: road codes 0..10, then settlement classes 0..4; 'x' shown, '.' hidden.
std::string Flags(const TBeallitas& s) {
  std::string text;
  for (bool b : s.RoadVisible) text += b ? 'x' : '.';
  text += ' ';
  for (bool b : s.SettlementVisible) text += b ? 'x' : '.';
  return text;
}

TEST(AutoVisibility, EachScaleShowsItsClasses) {
  struct Case {
    int Scale;
    const char* Expected;  // roads Dirt County National European Motorway 5..9 InSettlement
  };
  const Case cases[] = {
      {1, "..xxx.....x ....x"}, {2, "..xxx...... ...xx"}, {3, ".xxxx.....x ..xxx"},
      {4, ".xxxx.....x ..xxx"}, {5, ".xxxx.....x .xxxx"}, {6, "xxxxx.....x xxxxx"},
      {7, "xxxxx.....x xxxxx"}, {8, "xxxxx.....x xxxxx"}, {9, "xxxxx.....x xxxxx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Scale);
    TBeallitas settings;
    settings.AutoVisibility = true;
    settings.RoadVisible.fill(true);  // codes 5..9 included: they are hidden at every scale
    settings.SettlementVisible.fill(false);
    ApplyAutoVisibility(settings, c.Scale);
    EXPECT_EQ(Flags(settings), c.Expected);
  }
}

TEST(AutoVisibility, OffLeavesTheFlagsAsTheUserSetThem) {
  TBeallitas settings;
  settings.AutoVisibility = false;
  settings.RoadVisible[0] = settings.RoadVisible[7] = true;
  settings.SettlementVisible[1] = true;
  const std::string before = Flags(settings);
  ApplyAutoVisibility(settings, 1);
  EXPECT_EQ(Flags(settings), before);
}

}  // namespace
