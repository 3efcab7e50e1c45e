// The common unit: the fixed table, the time text and the globals' start values.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "engine/common.h"
#include "engine/format_minutes.h"
#include "engine/no_memory_error.h"
#include "engine/t_lista.h"

namespace {

// The values lie on both sides of 16 bits, so an entry that kept only its low half would fail at
// 65536.
TEST(TLista, PutThenGetGivesTheValueAtBothEnds) {
  TLista list;
  for (uint32_t i : {0u, 31099u}) {
    for (uint32_t v : {0u, 65535u, 65536u, 0xFFFFFFFFu}) {
      SCOPED_TRACE(testing::Message() << "index " << i << " value " << v);
      list.Put(i, v);
      EXPECT_EQ(list.Get(i), v);
    }
  }
  // The two ends are separate entries.
  list.Put(0, 0x00010002);
  list.Put(31099, 0xFFFF0000);
  EXPECT_EQ(list.Get(0), 0x00010002u);
  EXPECT_EQ(list.Get(31099), 0xFFFF0000u);
}

// The table has 31100 entries, numbered 0 to 31099, and both Get and Put check the index.
TEST(TLista, IndexOutsideTheTableThrows) {
  TLista list;
  EXPECT_THROW(list.Get(31100), std::out_of_range);
  EXPECT_THROW(list.Put(31100, 1), std::out_of_range);
  EXPECT_THROW(list.Get(0xFFFFFFFFu), std::out_of_range);
  EXPECT_STREQ(ENincsMemoria().what(), "Not enought memory to run ZOMA!");
}

// Rounding comes before the split into hours and minutes, so 59.5 becomes 60 and shows as " 1: 0",
// not as 60 minutes. From 100 hours on the text simply grows wider.
TEST(FormatMinutes, BlankPaddedHoursAndMinutesAfterRoundingHalfToEven) {
  const std::vector<std::pair<double, std::string>> cases = {
      {0, " 0: 0"},    {0.5, " 0: 0"}, {1.5, " 0: 2"}, {59.4, " 0:59"}, {59.5, " 1: 0"},  {60.5, " 1: 0"},
      {61.5, " 1: 2"}, {65, " 1: 5"},  {600, "10: 0"}, {5999, "99:59"}, {6000, "100: 0"}, {60000.2, "1000: 0"},
  };
  for (const auto& [minutes, text] : cases) {
    SCOPED_TRACE(minutes);
    EXPECT_EQ(FormatMinutes(minutes), text);
  }
  // No whole number of minutes to show.
  for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e19})
    EXPECT_THROW(FormatMinutes(bad), std::domain_error) << bad;
}

TEST(CommonInit, SetsEveryGlobalToItsStartValue) {
  // The tuple holds copies of the globals, which other tests in the same process share. The checks
  // below are EXPECTs, so a failure still reaches the line that puts the values back.
  const auto saved = std::tuple(EditMode, ProgramDir, ScreenPixelsPerInch, ListWordSize, LabelFontScale, CeFontName);
  // Each global first gets a value unlike its start value, so one that CommonInit left out would
  // show.
  EditMode = true;
  ProgramDir = "/somewhere/";
  ScreenPixelsPerInch = 96;
  ListWordSize = 2;
  LabelFontScale = 0.25;
  CeFontName = "Times New Roman";
  CommonInit();
  EXPECT_FALSE(EditMode);
  EXPECT_EQ(ProgramDir, "");
  EXPECT_EQ(ScreenPixelsPerInch, 0);
  EXPECT_EQ(ListWordSize, 0);
  EXPECT_EQ(LabelFontScale, 1.0);
  EXPECT_EQ(CeFontName, "Arial Narrow CE");
  std::tie(EditMode, ProgramDir, ScreenPixelsPerInch, ListWordSize, LabelFontScale, CeFontName) = saved;
}

}  // namespace
