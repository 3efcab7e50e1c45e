// The console with the headless display: keys and mouse through polls, the cursor as an overlay
// only, dumps, and the run's end when the script is used up.
#include "platform/dos/console.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/dos/frame_rgb.h"
#include "platform/dos/graphics.h"
#include "platform/dos/headless_display.h"
#include "platform/dos/palette.h"
#include "platform/dos/png_file.h"
#include "tests/fixtures/temp_dir.h"

namespace {

// Drives the console from short input scripts through a display that needs no window. Each poll of
// the console takes the next script event from the display and turns it into key bytes, mouse
// state or a dump. A read that finds nothing polls again, so a script that is too short ends in
// InputEndedError. The screen is shared by all tests, which is why InitGraph runs before each one.
class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override { InitGraph(); }
};

// The poll count traces the script: two polls for the waits, the third for F1, the fourth for 'a'
// and the fifth for 'b'. The scan code after F1's 0 is already buffered and costs no poll.
TEST_F(ConsoleTest, KeysArriveOneEventAPollAndExtendedKeysGiveTwoBytes) {
  HeadlessDisplay display(ParseEventScript("wait 2\nkey F1\ntype ab"));
  Console console(display);
  EXPECT_FALSE(console.KeyPressed());
  EXPECT_EQ(console.ReadKey(), 0);  // waits through the second wait
  EXPECT_EQ(display.PollCount(), 3u);
  EXPECT_TRUE(console.KeyPressed());  // a waiting byte needs no poll
  EXPECT_EQ(display.PollCount(), 3u);
  EXPECT_EQ(console.ReadKey(), ScanCode::F1);
  EXPECT_EQ(console.ReadKey(), 'a');  // typed text comes a character a poll
  EXPECT_EQ(display.PollCount(), 4u);
  EXPECT_FALSE(console.Keys().HasByte());
  EXPECT_EQ(console.ReadKey(), 'b');
  EXPECT_EQ(display.PollCount(), 5u);
}

TEST_F(ConsoleTest, AUsedUpScriptEndsTheRunInsteadOfWaitingForEver) {
  HeadlessDisplay display(ParseEventScript("key Esc"));
  Console console(display);
  // The free functions ReadKey and KeyPressed work through the attached console.
  AttachConsole(&console);
  EXPECT_EQ(ReadKey(), KeyByte::Esc);
  try {
    ReadKey();
    ADD_FAILURE() << "ReadKey returned";
  } catch (const InputEndedError& e) {
    EXPECT_EQ(e.WhyEnded(), InputEndedError::Reason::ScriptUsedUp);
  }
  EXPECT_THROW(console.ReadMouse(), InputEndedError);
  // Detached before the local console goes out of scope; from here the free functions throw
  // logic_error.
  AttachConsole(nullptr);
  EXPECT_THROW(KeyPressed(), std::logic_error);
}

TEST_F(ConsoleTest, ClicksAreSeenAsPressThenRelease) {
  // A click is three events, move, press and release, and each ReadMouse takes one. The final wait
  // feeds the fourth read, which would otherwise end the run.
  HeadlessDisplay display(ParseEventScript("click 100 50\nwait"));
  Console console(display);
  console.ResetMouse();
  console.SetMouseHorizontalLimits(0, 80);
  EXPECT_EQ(console.ReadMouse(), (MouseStatus{0, 80, 50}));  // the move, clamped
  EXPECT_EQ(console.ReadMouse(), (MouseStatus{MouseButton::Left, 80, 50}));
  EXPECT_EQ(console.ReadMouse(), (MouseStatus{0, 80, 50}));
  EXPECT_EQ(console.ReadMouse().Buttons, 0);
}

// A host that delivers a whole click in one poll, as a window does for a quick click while the
// program is busy.
class QuickClickDisplay : public Display {
 public:
  void Present(const Frame&) override {}
  void PollInput(Keyboard&, MouseDriver& mouse) override {
    if (polls_++ != 0) return;
    mouse.HostButtons(MouseButton::Left);
    mouse.HostButtons(0);
  }

 private:
  int polls_ = 0;
};

TEST_F(ConsoleTest, AClickPressedAndReleasedBetweenTwoReadsIsSeenDownOnce) {
  QuickClickDisplay quick;
  Console console(quick);
  console.ResetMouse();
  EXPECT_EQ(console.ReadMouse().Buttons, MouseButton::Left);
  EXPECT_EQ(console.ReadMouse().Buttons, 0);

  // Polls for keys (the map being drawn) meet the press and the release; the next read sees it.
  HeadlessDisplay display(ParseEventScript("press\nrelease\nwait 3"));
  Console busy(display);
  busy.ResetMouse();
  EXPECT_FALSE(busy.KeyPressed());
  EXPECT_FALSE(busy.KeyPressed());
  EXPECT_EQ(busy.ReadMouse().Buttons, MouseButton::Left);
  EXPECT_EQ(busy.ReadMouse().Buttons, 0);
}

TEST_F(ConsoleTest, TheMouseCursorIsDrawnOverTheFrameNeverIntoTheScreen) {
  HeadlessDisplay display(ParseEventScript("move 30 40\ndump shown.png\nwait"));
  Console console(display);
  console.ResetMouse();
  console.ShowMouse();
  SetFillStyle(FillStyle::Solid, Blue);
  Bar(0, 0, 100, 100);
  // A copy taken before the cursor moves, so any cursor pixel written into the screen would show
  // up as a difference.
  const Framebuffer before = Screen();
  console.Poll();  // the move
  console.Poll();  // the dump
  EXPECT_EQ(Screen(), before);
  ASSERT_EQ(display.Dumps().size(), 1u);
  const HeadlessDisplay::Dump& dump = display.Dumps()[0];
  EXPECT_EQ(dump.Pixels, before);
  EXPECT_TRUE(dump.CursorShown);
  EXPECT_EQ(dump.CursorX, 30);
  EXPECT_EQ(dump.CursorY, 40);

  std::vector<uint32_t> rgb(ScreenWidth * ScreenHeight);
  // The cursor joins the picture only here: the dump holds the plain pixels and the cursor's place
  // separately.
  RenderFrameRgb({dump.Pixels, dump.BackgroundColour, dump.CursorShown, dump.CursorX, dump.CursorY}, rgb);
  // Opaque alpha in the top byte, then red, green and blue.
  const uint32_t blue = 0xFF0000AA;
  EXPECT_EQ(rgb[40 * ScreenWidth + 30], 0xFF000000u);  // the tip: the rim
  EXPECT_EQ(rgb[45 * ScreenWidth + 31], 0xFFFFFFFFu);  // the body
  EXPECT_EQ(rgb[40 * ScreenWidth + 29], blue);
  EXPECT_EQ(rgb[70 * ScreenWidth + 30], blue);  // below the arrow
  console.HideMouse();
  // Uses the script's last event, the wait.
  console.Poll();
  RenderFrameRgb({Screen(), GetBkColor(), console.Mouse().CursorVisible(), 30, 40}, rgb);
  EXPECT_EQ(rgb[45 * ScreenWidth + 31], blue);
}

TEST_F(ConsoleTest, DumpsAreIndexedPngsWithTheShownPalette) {
  TempDir dir;
  HeadlessDisplay display(ParseEventScript("dump frame.png"), dir.Path());
  Console console(display);
  SetBkColor(DarkGray);
  PutPixel(0, 0, Yellow);
  PutPixel(1, 0, DarkGray);
  console.Poll();
  const auto png = ReadPngRgb(dir / "frame.png");
  ASSERT_TRUE(png);
  EXPECT_TRUE(png->Indexed);
  EXPECT_EQ(png->Width, 640u);
  EXPECT_EQ(png->Height, 480u);
  auto at = [&](int x, int y) {
    // Three bytes a pixel in rows of 640, so pixel (1, 0) starts at byte 3.
    const size_t i = 3 * (static_cast<size_t>(y) * 640 + x);
    return Rgb{png->Rgb[i], png->Rgb[i + 1], png->Rgb[i + 2]};
  };
  EXPECT_EQ(at(0, 0), StandardPalette[Yellow]);
  EXPECT_EQ(at(1, 0), StandardPalette[DarkGray]);
  // Pixel (1, 0) was written with dark grey's own number and this one was never written, yet both
  // look the same.
  EXPECT_EQ(at(2, 0), StandardPalette[DarkGray]);  // number 0 shows the background
}

// The failed write comes out of Poll itself, so a run cannot go on without its dump.
TEST_F(ConsoleTest, ADumpThatCannotBeWrittenEndsTheRunWithAnError) {
  HeadlessDisplay display(ParseEventScript("dump frame.png"), "/nonexistent-dir");
  Console console(display);
  EXPECT_THROW(console.Poll(), std::runtime_error);
}

}  // namespace
