// The program body in-process on a small data set of the test's own, through the headless
// display: the start-up lines, the introduction with F3 through the languages, the map, Esc
// saving the settings; and how the run ends when the data, the display or the input fail.
#include "dos/program.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "dos/main_loop.h"
#include "dos/screens/key_bars.h"
#include "dos/screens/map_drawing.h"
#include "tests/dos/dos_fixture.h"
#include "tests/dos/screen_fixture.h"
#include "tests/dos/scripted_screen.h"
#include "tools/dataset/data_set_builder.h"

namespace {

// Hands the run a display the test keeps, to read its dumps after the run.
class ForwardingDisplay : public Display {
 public:
  explicit ForwardingDisplay(Display& to) : to_(to) {}
  void Present(const Frame& frame) override { to_.Present(frame); }
  void PollInput(Keyboard& keyboard, MouseDriver& mouse) override { to_.PollInput(keyboard, mouse); }

 private:
  Display& to_;
};

// The user closes the window once the test's script is used up.
class ClosingDisplay : public ForwardingDisplay {
 public:
  using ForwardingDisplay::ForwardingDisplay;
  void PollInput(Keyboard& keyboard, MouseDriver& mouse) override {
    try {
      ForwardingDisplay::PollInput(keyboard, mouse);
    } catch (const InputEndedError&) {
      throw InputEndedError(InputEndedError::Reason::WindowClosed, "the window was closed");
    }
  }
};

// SIGTERM or SIGINT comes once the test's script is used up.
class SignallingDisplay : public ForwardingDisplay {
 public:
  SignallingDisplay(Display& to, int signal) : ForwardingDisplay(to), signal_(signal) {}
  void PollInput(Keyboard& keyboard, MouseDriver& mouse) override {
    try {
      ForwardingDisplay::PollInput(keyboard, mouse);
    } catch (const InputEndedError&) {
      std::raise(signal_);
    }
  }

 private:
  int signal_;
};

// The first line of each introduction page: the language the page is in.
constexpr const char* IntroFirstLines[] = {"", "Romana", "Magyar", "Deutsch", "Slovensky"};

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DataSetBuilder set;
    RegionBuilder& r = set.Region(2);
    const LocalPoint a = r.Settlement(1000, 1000, {{'H', "Abda"}}, {4, 0, "", "", std::nullopt});
    const LocalPoint b = r.Settlement(10000, 6000, {{'H', "Bak"}}, {4, 0, "", "", std::nullopt});
    r.Road(a, b, 100, 4);
    set.Write(Files.Dir.Path());
    const char* names[] = {"", "bevez_r.txt", "bevez_m.txt", "bevez_n.txt", "bevez_s.txt"};
    for (int k = 1; k <= 4; ++k) Files.WriteText(names[k], std::string(IntroFirstLines[k]) + "\r\nsecond line\r\n");
    Files.WriteText("zoma3.ini", "2010000");
  }

  int Run(const std::string& script, bool closeAtTheEnd = false, int signalAtTheEnd = 0) {
    display_.emplace(ParseEventScript(script));
    return RunZomados(
        Files.Dir.Path(),
        [&]() -> std::unique_ptr<Display> {
          if (signalAtTheEnd) return std::make_unique<SignallingDisplay>(*display_, signalAtTheEnd);
          if (closeAtTheEnd) return std::make_unique<ClosingDisplay>(*display_);
          return std::make_unique<ForwardingDisplay>(*display_);
        },
        TextScreen, Errors);
  }
  const Framebuffer& DumpNamed(const std::string& name) const {
    for (const auto& dump : display_->Dumps())
      if (dump.Name == name) return dump.Pixels;
    throw std::logic_error("no dump " + name);
  }
  std::string Settings() const {
    std::ifstream in(Files.Dir / "zoma3.ini", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  DosFixture Files;
  std::ostringstream TextScreen, Errors;

 private:
  std::optional<HeadlessDisplay> display_;
};

// The text as the default font draws it at (x, y), in the colour, over the frame's other pixels.
::testing::AssertionResult ShowsText(const Framebuffer& frame, int x, int y, std::string_view text, uint8_t colour) {
  Framebuffer expected;
  PaintText(expected, x, y, text, colour);
  for (int row = y; row < y + 8; ++row)
    for (int column = x; column < x + 8 * static_cast<int>(text.size()); ++column)
      if ((frame.At(column, row) == colour) != (expected.At(column, row) == colour))
        return ::testing::AssertionFailure() << "\"" << text << "\" differs at (" << column << ", " << row << ")";
  return ::testing::AssertionSuccess();
}

TEST_F(ProgramTest, F3StepsTheIntroductionThroughTheLanguagesThenTheMapComesAndEscSaves) {
  const int code =
      Run("dump hu.png\nkey F3\ndump de.png\nbyte 0x3D\ndump sk.png\nkey F3\ndump ro.png\nkey Space\n"
          "wait\ndump map.png\nkey Esc");
  EXPECT_EQ(code, 0) << Errors.str();
  EXPECT_EQ(Errors.str(), "");
  EXPECT_NE(TextScreen.str().find(" bytes available\nThis program needs 391600 bytes free memory\n"),
            std::string::npos);

  // '=' has F3's code and acts the same; after Slovak comes Romanian.
  const std::pair<const char*, int> pages[] = {{"hu.png", 2}, {"de.png", 3}, {"sk.png", 4}, {"ro.png", 1}};
  for (const auto& [dump, language] : pages) {
    SCOPED_TRACE(dump);
    const Framebuffer& page = DumpNamed(dump);
    EXPECT_TRUE(ShowsText(page, 5, 17, IntroFirstLines[language], White));
    EXPECT_TRUE(ShowsText(page, 5, 29, "second line", White));
    EXPECT_EQ(page.At(0, 0), White);  // the frame
    EXPECT_EQ(page.At(MaxX, MaxY), White);
    EXPECT_GT(CountIn(page, Yellow, MaxX - 350, 5, MaxX - 1, 16), 100) << "the language keys";
  }

  // The map in Romanian: its key bar, and the one road, class 4, in yellow along its line.
  const Framebuffer& map = DumpNamed("map.png");
  EXPECT_TRUE(ShowsText(map, 10, MaxY - 8, KeyBarTextsOf(KeyBar::Map, 1)->Bottom, White));
  const WorldRectangle frame{0, 0, WorldFrameWidth, WorldFrameHeight};
  const ScreenPoint a = WorldToScreen(1000, 1000, frame, 1, 11, MaxX - 1, MaxY - 11);
  const ScreenPoint b = WorldToScreen(10000, 6000, frame, 1, 11, MaxX - 1, MaxY - 11);
  for (int x = a.X + 50; x < b.X - 10; x += 25) {  // clear of the labels
    const int y = a.Y + (x - a.X) * (b.Y - a.Y) / (b.X - a.X);
    EXPECT_GT(CountIn(map, Yellow, x, y - 2, x, y + 2), 0) << "no road at x " << x;
  }
  EXPECT_EQ(Settings(), "1010000");
}

TEST_F(ProgramTest, TheEndOfTheInputEndsTheRunWithoutSavingTheSettings) {
  EXPECT_EQ(Run("key F3\nkey Enter"), InputEndedExitCode);
  EXPECT_NE(Errors.str().find("the settings are not saved"), std::string::npos);
  EXPECT_EQ(Settings(), "2010000");
}

TEST_F(ProgramTest, ClosingTheWindowEndsTheRunAndSavesTheSettingsAsEscDoes) {
  // F3 on the introduction: German; the window closes on the map and in the route entry.
  for (const char* script : {"key F3\nkey Space\nwait", "key F3\nkey Space\nwait\nkey Enter\nwait"}) {
    SCOPED_TRACE(script);
    Files.WriteText("zoma3.ini", "2010000");
    EXPECT_EQ(Run(script, true), 0) << Errors.str();
    EXPECT_EQ(Settings(), "3010000");
  }
}

TEST_F(ProgramTest, SigtermAndSigintEndTheRunAndSaveTheSettingsAsEscDoes) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    Files.WriteText("zoma3.ini", "2010000");
    EXPECT_EQ(Run("key F3\nkey Space\nwait", false, signal), 0) << Errors.str();
    EXPECT_EQ(Settings(), "3010000");
  }
}

TEST_F(ProgramTest, ARunTimeErrorOnTheScreenIsShownThereUntilAKey) {
  std::filesystem::remove(Files.Dir / "bevez_m.txt");
  EXPECT_EQ(Run("dump end.png\nkey Enter", true), 2);
  EXPECT_EQ(Errors.str(), "Run-time error 2: file not found: bevez_m.txt\n");
  const Framebuffer& end = DumpNamed("end.png");
  EXPECT_TRUE(ShowsText(end, 10, 10, "Run-time error 2: file not found: bevez_m.txt", White));
  EXPECT_TRUE(ShowsText(end, 10, 30, "press a key", White));
  EXPECT_EQ(Settings(), "2010000");
}

TEST_F(ProgramTest, ARunTimeErrorBeforeTheDisplayStartsIsShownOnItAsALaterOneIs) {
  std::filesystem::remove(Files.Dir / "e_idx_r.idx");
  EXPECT_EQ(Run("dump end.png\nkey Enter", true), 2);
  EXPECT_EQ(Errors.str(), "Run-time error 2: file not found: e_idx_r.idx\n");
  const Framebuffer& end = DumpNamed("end.png");
  EXPECT_TRUE(ShowsText(end, 10, 10, "Run-time error 2: file not found: e_idx_r.idx", White));
  EXPECT_TRUE(ShowsText(end, 10, 30, "press a key", White));
  EXPECT_EQ(Settings(), "2010000");
}

TEST_F(ProgramTest, EnterOnTheMapGoesToTheRouteEntryAndBack) {
  // Esc in the route entry goes back to the whole map, and Esc there ends the run.
  EXPECT_EQ(Run("key Space\nwait\nkey Enter\nwait\nkey Esc\nwait\ndump back.png\nkey Esc"), 0) << Errors.str();
  EXPECT_TRUE(ShowsText(DumpNamed("back.png"), 10, MaxY - 8, KeyBarTextsOf(KeyBar::Map, 2)->Bottom, White));
  EXPECT_EQ(Settings(), "2010000");
}

TEST(ProgramFailures, EachFailureEndsTheRunWithItsMessageAndCode) {
  struct Case {
    const char* Name;
    bool WithData;
    bool DisplayStarts;
    int Code;
    const char* Message;
    bool DisplayAsked;
  };
  const Case cases[] = {
      {"no data: the first name index is missing before the display starts, which starts to show it", false, true, 2,
       "Run-time error 2: file not found: e_idx_r.idx\n", true},
      {"no data and no display: the message only on the error stream", false, false, 2,
       "Run-time error 2: file not found: e_idx_r.idx\n", true},
      {"the display cannot start", true, false, DisplayStartFailedExitCode,
       "The display cannot start: no video device\n", true},
      {"no introduction text: found missing with the display running", true, true, 2,
       "Run-time error 2: file not found: bevez_m.txt\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    DosFixture files;
    if (c.WithData) {
      DataSetBuilder().Write(files.Dir.Path());
      files.WriteText("zoma3.ini", "2111111");
    }
    HeadlessDisplay display(ParseEventScript("wait"));
    bool asked = false;
    std::ostringstream text, errors;
    const int code = RunZomados(
        files.Dir.Path(),
        [&]() -> std::unique_ptr<Display> {
          asked = true;
          if (!c.DisplayStarts) throw std::runtime_error("no video device");
          return std::make_unique<ForwardingDisplay>(display);
        },
        text, errors);
    EXPECT_EQ(code, c.Code);
    EXPECT_EQ(errors.str(), c.Message);
    EXPECT_EQ(asked, c.DisplayAsked);
  }
}

}  // namespace
