// The scratch files of saved screen pixels and the help window over them: the record layout,
// the paging of the help text and the screen under the window coming back pixel for pixel.
#include "dos/help_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "dos/core/data_files_init.h"
#include "dos/dos_program.h"
#include "dos/scratch_screen.h"
#include "platform/dos/scratch_dir.h"
#include "tests/dos/screen_fixture.h"
#include "tests/dos/scripted_screen.h"
#include "tests/fixtures/temp_dir.h"

namespace {

TEST(SavedPixelTest, RecordsAreFiveLittleEndianBytes) {
  const SavedPixel p{0x0281, 0x01DF, 12};
  const auto bytes = p.Encode();
  EXPECT_EQ(bytes, (std::array<uint8_t, 5>{0x81, 0x02, 0xDF, 0x01, 12}));
  EXPECT_EQ(SavedPixel::Decode(bytes), p);
}

class ScratchScreenTest : public ScreenTest {};

TEST_F(ScratchScreenTest, SavesOnlyNonBackgroundPixelsAndRestoresThemExactly) {
  // Blocks of 2 records over 5 pixels: two full blocks and a last one of a single record.
  PutPixel(10, 20, 3);
  PutPixel(11, 20, 8);  // the background colour's own number is kept too, so it comes back
  PutPixel(12, 21, 15);
  PutPixel(10, 22, 1);
  PutPixel(12, 22, 7);
  PutPixel(13, 22, 9);  // outside the rectangle
  const Framebuffer before = Screen();
  SaveRectToScratch(PanelScratchFile, 10, 20, 12, 22, 2);
  EXPECT_EQ(ReadScratchRecords(PanelScratchFile),
            (std::vector<SavedPixel>{{10, 20, 3}, {11, 20, 8}, {12, 21, 15}, {10, 22, 1}, {12, 22, 7}}));
  SetFillStyle(FillStyle::Solid, 6);
  Bar(0, 0, 12, 30);  // drawn over by a panel, partly outside the rectangle
  RestoreRectFromScratch(PanelScratchFile, 10, 20, 12, 22, 2);
  EXPECT_FALSE(std::filesystem::exists(RunScratchDir().File(PanelScratchFile)));
  EXPECT_EQ(Screen().At(10, 20), 3);
  EXPECT_EQ(Screen().At(11, 21), 0);
  EXPECT_EQ(Screen().At(13, 22), 9);
  EXPECT_EQ(Screen().At(5, 5), 6);  // outside: not touched by the restore
}

TEST_F(ScratchScreenTest, RectanglesAppendedInTurnKeepTheirOrderAcrossBlocks) {
  // Blocks of 2 records: the first rectangle leaves one record held for the second.
  PutPixel(0, 0, 1);
  PutPixel(2, 0, 2);
  PutPixel(3, 0, 3);  // beyond both rectangles
  PutPixel(639, 479, 4);
  PutPixel(638, 479, 5);
  SavedPixelWriter writer(PanelScratchFile, 2);
  writer.Append(638, 479, 700, 500);  // clipped to the screen
  writer.Append(-5, 0, 2, 0);
  writer.Finish();
  EXPECT_EQ(ReadScratchRecords(PanelScratchFile),
            (std::vector<SavedPixel>{{638, 479, 5}, {639, 479, 4}, {0, 0, 1}, {2, 0, 2}}));
  std::filesystem::remove(RunScratchDir().File(PanelScratchFile));
}

TEST_F(ScratchScreenTest, OnlyBackgroundGivesAnEmptyFileAndAClearedRectangle) {
  SaveRectToScratch(HelpScratchFile, 100, 100, 200, 200, HelpBlockRecords);
  EXPECT_EQ(std::filesystem::file_size(RunScratchDir().File(HelpScratchFile)), 0u);
  SetFillStyle(FillStyle::Solid, 4);
  Bar(100, 100, 200, 200);
  RestoreRectFromScratch(HelpScratchFile, 100, 100, 200, 200, HelpBlockRecords);
  EXPECT_EQ(ScreenDifference(Framebuffer()), "");
}

TEST_F(ScratchScreenTest, FilesStayInsideThePrivateDirectoryAndBadFilesAreRunErrors) {
  EXPECT_THROW(SaveRectToScratch("../temp.hlp", 0, 0, 1, 1, 1), std::invalid_argument);
  EXPECT_THROW(RestoreRectFromScratch(HelpScratchFile, 0, 0, 1, 1, 1), DosRunError);  // none saved
  // A truncated record must not be read as a pixel.
  { std::ofstream(RunScratchDir().File(HelpScratchFile), std::ios::binary) << "abcdefg"; }
  EXPECT_THROW(RestoreRectFromScratch(HelpScratchFile, 0, 0, 639, 479, 1000), DosRunError);
  std::filesystem::remove(RunScratchDir().File(HelpScratchFile));
}

class HelpWindowTest : public ScriptedScreenTest {
 protected:
  void WriteHelp(int lines) {
    std::string text;
    for (int i = 1; i <= lines; ++i) text += "line " + std::to_string(i) + "\r\n";
    FillDataTables(program.State, dir.Path());
    std::ofstream(dir.Path() / "segit_m.txt", std::ios::binary) << text;
  }
  // A busy screen: stripes of every colour and a frame, so that the restore has work to do.
  static void PaintScreen() {
    for (int x = 0; x <= MaxX; x += 3) {
      SetColor(x % 16);
      Line(x, 0, x, MaxY);
    }
  }
  // The number of pixels of the colour inside the window.
  static int InWindow(uint8_t colour) {
    const ScreenRect w = HelpWindowRect();
    int n = 0;
    for (int y = w.Y1; y <= w.Y2; ++y)
      for (int x = w.X1; x <= w.X2; ++x) n += Screen().At(x, y) == colour;
    return n;
  }
  TempDir dir;
  DosProgram program;
};

TEST_F(HelpWindowTest, PagesOf28LinesThenTheScreenComesBackExactly) {
  struct Case {
    int Lines;
    const char* Script;  // keys read: one per full page, one at the end
  };
  const Case cases[] = {{0, "key Esc"}, {3, "key Space"}, {28, "key F2\nkey Space"}, {30, "key Space\nkey Space"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Lines);
    WriteHelp(c.Lines);
    PaintScreen();
    const Framebuffer before = Screen();
    Play(c.Script);
    ShowHelpText(program);
    EXPECT_EQ(ScreenDifference(before), "");
    EXPECT_FALSE(std::filesystem::exists(RunScratchDir().File(HelpScratchFile)));
    EXPECT_TRUE(TheTestConsole().Mouse().CursorVisible());
  }
}

TEST_F(HelpWindowTest, TheSecondPageStartsAtTheTopAndThePromptFollowsLine28) {
  WriteHelp(29);
  Play("dump page1.png\nkey Space\ndump page2.png\nkey Space");
  ShowHelpText(program);
  const ScreenRect w = HelpWindowRect();
  Framebuffer page1, page2;
  auto paint = [&](Framebuffer& f, int from, int to, bool prompt) {
    for (int y = w.Y1; y <= w.Y2; ++y)
      for (int x = w.X1; x <= w.X2; ++x) f.Set(x, y, 3);
    PaintRectangle(f, w.X1 + 2, w.Y1 + 2, w.X2 - 2, w.Y2 - 2, 15);
    for (int n = from; n <= to; ++n)
      PaintText(f, w.X1 + 10, w.Y1 + 10 * (n - from + 1), "line " + std::to_string(n), 15);
    if (prompt) PaintText(f, w.X1 + 50, w.Y1 + 300, HelpContinuePrompt(2), 15);
  };
  paint(page1, 1, 28, true);
  paint(page2, 29, 29, false);
  ASSERT_EQ(Played().Dumps().size(), 2u);
  EXPECT_TRUE(Played().Dumps()[0].Pixels == page1);
  EXPECT_TRUE(Played().Dumps()[1].Pixels == page2);
}

TEST_F(HelpWindowTest, AMissingHelpFileStopsWithNothingSaved) {
  FillDataTables(program.State, dir.Path());
  Play("key Space");
  EXPECT_THROW(ShowHelpText(program), DosRunError);
  EXPECT_FALSE(std::filesystem::exists(RunScratchDir().File(HelpScratchFile)));
}

}  // namespace
