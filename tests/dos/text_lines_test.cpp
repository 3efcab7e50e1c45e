// The text files: reading lines, and the introduction and help texts installed beside the data.
#include "dos/core/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dos/core/data_tables.h"
#include "dos/core/dos_run_error.h"
#include "tests/dos/dos_fixture.h"

namespace {

using Lines = std::vector<std::string>;

TEST(ReadDosTextLines, LinesOfAFile) {
  struct Case {
    const char* Name;
    std::string File;
    Lines Expected;
  };
  const Case cases[] = {
      {"CR LF and LF line ends", "one\r\ntwo\nthree\r\n", {"one", "two", "three"}},
      {"a last line without an end", "a\nb", {"a", "b"}},
      {"empty lines are lines", "\r\n\r\nx\r\n", {"", "", "x"}},
      {"an empty file", "", {}},
      {"the end-of-file mark ends the text", "a\r\nb\x1A\r\nhidden\r\n", {"a", "b"}},
      {"a line is cut to 255 characters", std::string(300, 'x') + "\r\nnext", {std::string(255, 'x'), "next"}},
      {"DataCharset bytes pass unchanged", "K\x82rem\r\n", {"K\x82rem"}},
  };
  for (const Case& c : cases) {
    DosFixture f;
    f.WriteText("bevez_m.txt", c.File);
    EXPECT_EQ(ReadDosTextLines(f.Dir.Path(), "BEVEZ_M.TXT"), c.Expected) << c.Name;
  }
}

TEST(ReadDosTextLines, AMissingFileIsARunTimeError) {
  DosFixture f;
  try {
    ReadDosTextLines(f.Dir.Path(), "segit_s.txt");
    FAIL() << "no error";
  } catch (const DosRunError& e) {
    EXPECT_EQ(e.Code, DosRunErrorCode::FileNotFound);
    EXPECT_EQ(e.File, "segit_s.txt");
  }
}

TEST(NextUiLanguage, F3CyclesTheFourLanguages) {
  EXPECT_EQ(NextUiLanguage(1), 2);
  EXPECT_EQ(NextUiLanguage(3), 4);
  EXPECT_EQ(NextUiLanguage(4), 1);
  EXPECT_EQ(NextUiLanguage(0), 1);
}

// The introduction fills at most the lines between the top and the bottom of the screen (12
// pixels each from y = 17) and 78 characters; the help pages 28 lines of 62 characters, the
// prompt after line 28 announcing the second page.
TEST(InstalledTexts, EveryLanguageHasItsIntroductionAndHelp) {
  const TextFileNames intro = MakeIntroFileNames(), help = MakeHelpFileNames();
  for (int language = 1; language <= DosUiLanguageCount; ++language) {
    const Lines introLines = ReadDosTextLines(ZOMA_DOS_TEXT_DIR, intro[language]);
    EXPECT_GE(introLines.size(), 10u) << intro[language];
    EXPECT_LE(introLines.size(), 38u) << intro[language];
    const Lines helpLines = ReadDosTextLines(ZOMA_DOS_TEXT_DIR, help[language]);
    EXPECT_GT(helpLines.size(), 28u) << help[language];
    for (const std::string& line : introLines) EXPECT_LE(line.size(), 78u) << intro[language];
    for (const std::string& line : helpLines) EXPECT_LE(line.size(), 62u) << help[language];
    EXPECT_NE(helpLines[27].find('('), std::string::npos) << help[language] << ": page 1 ends with line 28";
  }
}

}  // namespace
