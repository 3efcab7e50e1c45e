// The readers that the screens share: a point and its settlement, a settlement's name in the
// display language, the visible length of a name, and a label kept inside its limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dos/screens/map_drawing.h"
#include "tests/dos/map_fixture.h"
#include "tests/fixtures/point_numbers.h"

namespace {

using MapReaders = MapTest;

// LocalPoint numbers count from 1 and PointIndex from 0, so a point's record is its value less
// one. Another settlement is added before own, which makes own neither the first point nor the
// first settlement; a reader that took record 0 by mistake would fail here.
TEST_F(MapReaders, ReadPointSettlementFollowsOwnAndAliasPoints) {
  RegionBuilder& r = Set.Region(2);
  r.Settlement(10, 10, {{'H', "Elso"}});
  const LocalPoint own = r.Settlement(20, 30, {{'H', "Masik"}});
  const LocalPoint alias = r.Alias(own, 40, 50);
  const LocalPoint plain = r.Point(60, 70);
  // All four points have to be in the builder by now, because the reads below go to the region's
  // files and not to the builder.
  Write({});
  DosRecordFile<PointRecord> points(Files.Dir.Path(), "h1pontok.dat");
  DosRecordFile<SettlementRecord> settlements(Files.Dir.Path(), "h1_telep.dat");
  WorldPoint current;

  const auto fromOwn = ReadPointSettlement(points, settlements, own, current);
  ASSERT_TRUE(fromOwn.has_value());
  EXPECT_EQ(fromOwn->PointIndex, own.Value() - 1);
  EXPECT_EQ(current, (WorldPoint{20, 30}));
  // The alias gives the same settlement as own, with own's PointIndex, but current receives the
  // alias's coordinates (40, 50) and not (20, 30).
  const auto fromAlias = ReadPointSettlement(points, settlements, alias, current);
  EXPECT_EQ(fromAlias, fromOwn);  // record SettlementRef - 30000
  EXPECT_EQ(current, (WorldPoint{40, 50}));
  // A point without a settlement is no error: the result is empty, yet current is still filled in.
  EXPECT_EQ(ReadPointSettlement(points, settlements, plain, current), std::nullopt);
  EXPECT_EQ(current, (WorldPoint{60, 70}));

  // The two numbers just outside the valid range: 0, and one past plain, the last point added.
  for (LocalPoint p : {LocalPoint{0}, LocalPoint(plain.Value() + 1)}) {
    try {
      ReadPointSettlement(points, settlements, p, current);
      // Reached only when the read does not throw, so a missing exception fails the test too.
      ADD_FAILURE() << "point " << p << " read";
    } catch (const DosRunError& e) {
      EXPECT_EQ(e.Code, DosRunErrorCode::ReadFailed);
    }
  }
}

// Region 1 has the name languages R, H, G (native R); region 5 R, H; region 6 S, H (native S).
TEST_F(MapReaders, SettlementNameTakesTheDisplayLanguageOrTheNativeName) {
  RegionBuilder& e = Set.Region(1);
  const LocalPoint cluj = e.Settlement(10, 10, {{'R', "Cluj"}, {'H', "Kolozsvar"}});
  const LocalPoint sibiu = e.Settlement(20, 10, {{'R', "Sibiu"}, {'H', "Nagyszeben"}, {'G', "Hermannstadt"}});
  RegionBuilder& s = Set.Region(6);
  const LocalPoint kosice = s.Settlement(10, 10, {{'S', "Kosice"}});
  RegionBuilder& h = Set.Region(2);
  const LocalPoint eger = h.Settlement(10, 10, {{'H', "Eger"}});
  RegionBuilder& two = Set.Region(5);
  const LocalPoint arad = two.Settlement(10, 10, {{'R', "Arad"}, {'H', "Arad varos"}});
  // NameRef + 1 is Cluj's second variant, the H one, so the first case finds Kolozsvar only if 'h'
  // matches H.
  Set.Region(1).Finish();
  // A lower-case letter in the variants file counts as its capital.
  e.Variants[e.Settlements[e.SettlementOf(cluj)].NameRef + 1].LanguageLetter = 'h';
  Write({});

  struct Case {
    const char* Name;
    int Region;
    const RegionBuilder* Builder;
    LocalPoint Point;
    // As the cases use it: 1 is R, 2 is H, 3 is G and 4 is S.
    uint8_t Language;
    std::string Expected;
  };
  // When no variant has the wanted letter, the native name is the answer: Cluj has R and H, so
  // language 3 gives "Cluj", while Sibiu has a third variant and gives "Hermannstadt". A
  // settlement with a single name gives that name in whatever language is asked.
  const std::vector<Case> cases = {
      {"variant of the display language", 1, &e, cluj, 2, "Kolozsvar"},
      {"native language displayed", 1, &e, cluj, 1, "Cluj"},
      {"German wanted, variants R and H: the R variant", 1, &e, cluj, 3, "Cluj"},
      {"third variant", 1, &e, sibiu, 3, "Hermannstadt"},
      {"one name, the region speaks the display language too", 6, &s, kosice, 2, "Kosice"},
      {"the region lacks the display language", 2, &h, eger, 1, "Eger"},
      {"Slovak wanted in a region of R and H", 5, &two, arad, 4, "Arad"},
      {"second slot of region 5", 5, &two, arad, 2, "Arad varos"},
  };
  for (const Case& c : cases) {
    // SettlementName takes the language from the program state, so it has to be set before each
    // call.
    State().CurrentUiLanguage = c.Language;
    const SettlementRecord record = c.Builder->Settlements[c.Builder->SettlementOf(c.Point)];
    EXPECT_EQ(SettlementName(State(), c.Region, record), c.Expected) << c.Name;
  }
}

// Blanks inside a name count and those at its end do not: "Nagy Kanizsa" is 4 + 1 + 7 = 12. In the
// last case the x is the 27th character, beyond the 25 looked at, and the 25th is blank, which
// leaves 24.
TEST(VisibleLength, CountsUpToTheLastNonBlankOfTheFirst25) {
  const std::vector<std::pair<std::string, size_t>> cases = {{"", 0},
                                                             {"    ", 0},
                                                             {"Eger", 4},
                                                             {"Nagy Kanizsa   ", 12},
                                                             {std::string(25, 'a') + "bbb", 25},
                                                             {std::string(24, 'a') + "  x", 24}};
  for (const auto& [name, length] : cases) EXPECT_EQ(VisibleLength(name), length) << '"' << name << '"';
}

// A character is 8 pixels wide, so a label of n visible characters may start no further right than
// 300 - 8n: 268 for "Abcd", 284 for "Ab". A Y of 190 stays as it is, and 191 becomes 181.
TEST_F(MapReaders, DrawLabelMovesTheNameInsideItsLimits) {
  struct Case {
    const char* Name;
    int32_t X, Y;
    std::string Text;
    int ExpectedX, ExpectedY;
    std::string Drawn;
  };
  // Limits: right 300, bottom 200.
  const std::vector<Case> cases = {
      {"fits", 100, 100, "Abc", 100, 100, "Abc"},
      {"ends exactly at the limit", 268, 190, "Abcd", 268, 190, "Abcd"},
      {"pushed left to end at the limit", 290, 100, "Abcd", 268, 100, "Abcd"},
      {"trailing blanks do not count", 290, 100, "Ab    ", 284, 100, "Ab"},
      {"below bottom - 10: drawn 10 higher", 100, 191, "Abc", 100, 181, "Abc"},
      {"cut to 25 characters", 0, 0, std::string(25, 'x') + "Y", 0, 0, std::string(25, 'x')},
  };
  for (const Case& c : cases) {
    // The expected frame holds this case's label alone, so a label left from the case before would
    // show up as a difference.
    InitGraph();
    SetColor(11);
    // With this setting a text would end at the given point instead of starting there. DrawLabel
    // therefore has to use a justification of its own and then put this one back, as the last
    // check requires.
    SetTextJustify(HorizontalJustify::Right, VerticalJustify::Bottom);  // set by another screen
    DrawLabel(c.X, c.Y, 300, 200, c.Text);
    Framebuffer expected;
    PaintText(expected, c.ExpectedX, c.ExpectedY, c.Drawn, 11);
    EXPECT_EQ(ScreenDifference(expected), "") << c.Name;
    EXPECT_EQ(GetTextSettings().Horizontal, HorizontalJustify::Right) << "the settings come back";
  }
}

}  // namespace
