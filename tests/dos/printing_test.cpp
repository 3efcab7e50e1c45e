/*
 * Checks the bytes that screen copies and route lists send to the printer, and the notes shown
 * when printing fails. The print tests paint single pixels on the emulated screen, print into a
 * temporary file through a PrinterPort, and compare the file with a stream built by hand from
 * bands. The note tests load scripted keys with Play before the call that waits for them, then
 * look at a dumped frame or at the restored screen. RunPrint joins both halves: it runs a print
 * and turns a failed write into the note.
 */
#include "dos/printing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "dos/dos_program.h"
#include "dos/route_list.h"
#include "platform/dos/graphics.h"
#include "screen_fixture.h"
#include "scripted_screen.h"

namespace {

class PrintingTest : public ScriptedScreenTest {
 protected:
  void SetUp() override {
    ScriptedScreenTest::SetUp();
    // The process id keeps test processes that run at the same time from sharing a file. A
    // leftover file of the same name is removed before the test, so that only its own bytes are
    // compared.
    path_ = std::filesystem::temp_directory_path() / ("zomados_print_" + std::to_string(::getpid()) + ".prn");
    std::filesystem::remove(path_);
  }
  void TearDown() override {
    std::filesystem::remove(path_);
    ScriptedScreenTest::TearDown();
  }
  // The tests call this while the port is still open, so the port must have passed its bytes on to
  // the file by then. A file that does not exist reads as empty.
  std::vector<uint8_t> Printed() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::filesystem::path path_;
};

void AppendLineFeed(std::vector<uint8_t>& out) { out.insert(out.end(), {0x1B, 'J', 24}); }

// One band as the printer gets it: ESC K 224 1, 480 columns, CR, ESC J 24.
void AppendBand(std::vector<uint8_t>& out, const std::vector<uint8_t>& columns) {
  // The column count is sent low byte first: 224 + 1 x 256 = 480. Exactly that many bytes must
  // follow, or the printer would take the next commands for graphics.
  out.insert(out.end(), {0x1B, 'K', 224, 1});
  out.insert(out.end(), columns.begin(), columns.end());
  out.push_back(0x0D);
  AppendLineFeed(out);
}

// The copy is turned by a quarter: a screen row becomes a print column, and eight screen columns
// become the eight pins of a band. Columns 631 and 624 of row 100 thus give bits 7 and 0 of byte
// 100, which is 0x81.
TEST_F(PrintingTest, HalfScreenCopyIsTurnedAndBlankOutsideTheRows) {
  // Band 78 (columns 624..631) prints first: column 631 is its top pin, 624 its bottom pin.
  PutPixel(631, 100, 3);
  PutPixel(624, 100, 1);
  PutPixel(630, 20, 5);   // above y1: blank
  PutPixel(320, 200, 9);  // band 40, bit 0
  PutPixel(632, 200, 9);  // right of the half: never printed
  PrinterPort port(path_);
  PrintScreenHalf(port, 312, 50, 631, 300);

  std::vector<uint8_t> expected;
  AppendLineFeed(expected);
  // The half spans x 312 to 631, which is bands 312 / 8 = 39 to 631 / 8 = 78, sent from right to
  // left. Bands without a pixel are still sent in full.
  for (int b = 78; b >= 39; --b) {
    std::vector<uint8_t> columns(480, 0);
    if (b == 78) columns[100] = 0x81;
    if (b == 40) columns[200] = 0x01;
    AppendBand(expected, columns);
  }
  EXPECT_EQ(Printed(), expected);
}

TEST_F(PrintingTest, FullScreenCopyHasEightyBands) {
  PutPixel(0, 479, 15);  // band 0, printed last, bit 0 of its last byte
  PrinterPort port(path_);
  PrintScreenFull(port, 0, 0, MaxX, MaxY);
  const std::vector<uint8_t> printed = Printed();
  // A line feed of 3 bytes comes first, then 80 bands of 4 + 480 + 1 + 3 = 488 bytes, 39043 in
  // all.
  ASSERT_EQ(printed.size(), 3u + 80u * (4 + 480 + 1 + 3));
  // CR and the line feed take the last 4 bytes, so the fifth from the end is the last column. The
  // next line finds the same byte from the front: 3 + 79 x 488 + 4 + 479 = 39038.
  EXPECT_EQ(printed[printed.size() - 5], 0x01);
  EXPECT_EQ(printed[3 + 79 * 488 + 4 + 479], 0x01);
}

TEST_F(PrintingTest, RouteListOfTwoPagesAndOneEntryPrintsOnTwoSheets) {
  // One entry more than two full pages forces a third page, which has to go on a second sheet.
  const int entries = 2 * PageRows + 1;
  // The route list is printed upright, unlike the screen copies: x is the column, y / 8 the band,
  // and the top row of a band is bit 7.
  PutPixel(10, 8, 15);    // header band 1, column 10, top pin
  PutPixel(9, 8, 15);     // left of the list: blank
  PutPixel(20, 456, 15);  // total line, band 57, top pin
  // The total line's last digit of a route of 10 hours or more ends at the list's right edge.
  PutPixel(MaxX / 2 - 5, 457, 15);
  PutPixel(MaxX / 2 - 4, 457, 15);  // right of the list: blank
  std::vector<int> pages;
  PrinterPort port(path_);
  // The callback draws one page of the list and receives the number of its first entry, counted
  // from 1.
  PrintRouteList(port, entries, [&](int first) {
    pages.push_back(first);
    SetViewPort(0, 0, MaxX, MaxY, true);
    // Nothing clears the earlier pixels, so page 3 shows columns 11, 12 and 13. The expected bands
    // below add up in the same way.
    PutPixel(10 + static_cast<int>(pages.size()), 63, 15);  // list band 7, bottom pin
  });
  EXPECT_EQ(pages, (std::vector<int>{1, 1 + PageRows, 1 + 2 * PageRows}));

  std::vector<uint8_t> expected;
  AppendLineFeed(expected);
  for (int n = 1; n <= 6; ++n) {
    std::vector<uint8_t> columns(480, 0);
    if (n == 1) columns[10] = 0x80;
    AppendBand(expected, columns);
  }
  // With MaxY 479 this is 369 / 8 + 5 = 51, so each page sends bands 7 to 51. The header bands 1
  // to 6 are sent once, before the first page.
  const int lastListBand = (MaxY - 110) / 8 + 5;
  for (int page = 1; page <= 3; ++page) {
    for (int n = 7; n <= lastListBand; ++n) {
      std::vector<uint8_t> columns(480, 0);
      if (n == 7)
        for (int p = 1; p <= page; ++p) columns[static_cast<size_t>(10 + p)] = 0x01;
      AppendBand(expected, columns);
    }
    // A sheet holds two pages, so the form feed comes after the second; another one ends the print
    // after the total line.
    if (page == 2) expected.push_back(0x0C);
  }
  // The total line takes bands 449 / 8 = 56 and 57. Row 456 is the top pin of band 57, 0x80, and
  // row 457 the one below it, 0x40.
  for (int n = (MaxY - 30) / 8; n <= (MaxY - 30) / 8 + 1; ++n) {
    std::vector<uint8_t> columns(480, 0);
    if (n == 57) {
      columns[20] = 0x80;
      columns[MaxX / 2 - 5] = 0x40;
    }
    AppendBand(expected, columns);
  }
  expected.push_back(0x0C);
  EXPECT_EQ(Printed(), expected);
}

TEST_F(PrintingTest, PrinterNotReadyShowsTheNoteAndPrintsNothing) {
  DosProgram program;
  Bar(0, 0, MaxX, MaxY);
  // The copy is taken from a filled screen, so any part of the note left behind would differ from
  // it.
  const Framebuffer before = Screen();
  Play("key Esc\nkey Enter\n");  // the waiting Esc is discarded, Enter closes the note
  PrinterPort missing(std::nullopt);
  EXPECT_FALSE(PrepareToPrint(program, missing));
  EXPECT_EQ(Screen().Pixels().size(), before.Pixels().size());
  EXPECT_TRUE(std::equal(Screen().Pixels().begin(), Screen().Pixels().end(), before.Pixels().begin()));
  EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(PrintingTest, TheNoteIsRedOnYellowInTheUserInterfaceLanguage) {
  struct Case {
    uint8_t Language;
    bool Failed;
    const char* Text;
  };
  const Case cases[] = {
      {1, false, "Puneti h\\x8Crtie \\x8Cn imprimanta ! <enter>"},
      {2, false, "Tegyen pap\\xA1rt a nyomtat\\xA2ba ! <enter>"},
      {2, true, "   Sikertelen nyomtat\\xA0s ! <enter>"},
      {3, true, "  Drucker nicht gefunden ! <enter>"},
      {4, false, "Vlo\\xD1te papier do tla\\xB5iame   ! <enter>"},
      {4, true, "  Bez\\xA3spe\\xC9na tla\\xB5        ! <enter>"},
  };
  const int x1 = MaxX / 2 - 150, y1 = MaxY / 2 - 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Text));
    DosProgram program;
    program.State.CurrentUiLanguage = c.Language;
    ClearDevice();
    // The dump comes after the discarded Esc and before Enter, so it catches the note while it is
    // still up.
    Play("key Esc\ndump note.png\nkey Enter\n");
    PrinterMessage(program, c.Failed);
    Framebuffer expected;
    for (int y = y1; y <= y1 + 20; ++y) PaintRectangle(expected, x1, y, x1 + 300, y, 14);
    PaintText(expected, x1 + 5, y1 + 5, Bytes(c.Text), 4);
    const Framebuffer& note = Played().Dumps().at(0).Pixels;
    // Colour 4 appears only in the letters, so its pixel count stands for the text, while the two
    // corners check the extent of the yellow field.
    EXPECT_EQ(CountIn(note, 4, x1, y1, x1 + 300, y1 + 20), CountIn(expected, 4, x1, y1, x1 + 300, y1 + 20));
    EXPECT_EQ(note.At(x1, y1), 14);
    EXPECT_EQ(note.At(x1 + 300, y1 + 20), 14);
    EXPECT_EQ(ScreenDifference(Framebuffer{}), "") << "the screen under the note was not restored";
  }
}

TEST_F(PrintingTest, ReadyPrinterGetsOnlyTheBellBeforeThePrint) {
  DosProgram program;
  Play("key Esc\nkey Enter\n");  // the waiting Esc is discarded, Enter closes the note
  PrinterPort port(path_);
  EXPECT_TRUE(PrepareToPrint(program, port));
  EXPECT_EQ(Printed(), (std::vector<uint8_t>{0x07}));
}

TEST_F(PrintingTest, AWriteFailureMidPrintStopsThePrintWithTheFailureNoteAndTheRunGoesOn) {
  // /dev/full takes the open and refuses every write: a printer that fails after the bell.
  DosProgram program;
  program.State.CurrentUiLanguage = 2;
  Play("key Esc\ndump note.png\nkey Enter\n");
  PrinterPort failing(std::filesystem::path("/dev/full"));
  ASSERT_TRUE(failing.IsOpen());
  bool ended = false;
  // The flag is set only if PrintScreenFull returns normally. It must stay false, so a failed
  // write has to leave the print at once and be caught inside RunPrint.
  EXPECT_FALSE(RunPrint(program, [&] {
    PrintScreenFull(failing, 0, 0, MaxX, MaxY);
    ended = true;
  }));
  EXPECT_FALSE(ended) << "the print goes on after a failed write";
  ASSERT_EQ(Played().Dumps().size(), 1u);
  const int x1 = MaxX / 2 - 150, y1 = MaxY / 2 - 10;
  Framebuffer expected;
  PaintText(expected, x1 + 5, y1 + 5, Bytes("   Sikertelen nyomtat\\xA0s ! <enter>"), 4);
  EXPECT_EQ(CountIn(Played().Dumps()[0].Pixels, 4, x1, y1, x1 + 300, y1 + 20),
            CountIn(expected, 4, x1, y1, x1 + 300, y1 + 20));

  // The same program then prints to a working port, and the file holds just the form feed, with
  // nothing carried over from the failed print.
  PrinterPort fine(path_);
  EXPECT_TRUE(RunPrint(program, [&] { PrintFormFeed(fine); }));
  EXPECT_EQ(Printed(), (std::vector<uint8_t>{0x0C}));
}

}  // namespace
