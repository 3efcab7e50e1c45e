// Input scripts of the headless display: each kind of line, and the errors with their lines.
#include "platform/dos/event_script.h"

#include <gtest/gtest.h>

#include "platform/dos/keyboard.h"
#include "platform/dos/mouse_driver.h"

namespace {

using Kind = ScriptEvent::Kind;

TEST(EventScript, EveryKindOfLine) {
  const auto events = ParseEventScript(
      "# a comment\n"
      "key F3\n"
      "key Enter\r\n"
      "\n"
      "type K\xC3\xA9rem \xC8\x99\n"  // UTF-8 é and ș
      "byte 0x3D\n"
      "move 10 -20\n"
      "press right\n"
      "release\n"
      "click 5 6\n"
      "wait 3\n"
      "wait\n"
      "dump first.png");
  // Eleven lines carry a command and the click becomes three events, which makes 13.
  ASSERT_EQ(events.size(), 13u);
  EXPECT_EQ(events[0].What, Kind::ExtendedKey);
  EXPECT_EQ(events[0].Byte, ScanCode::F3);
  EXPECT_EQ(events[0].Line, 2);
  EXPECT_EQ(events[1].What, Kind::Key);
  EXPECT_EQ(events[1].Byte, KeyByte::Enter);
  EXPECT_EQ(events[2].What, Kind::Text);
  // Typed text is stored as data charset bytes: the two-byte UTF-8 é becomes the single byte 0x82.
  EXPECT_EQ(events[2].Text, "K\x82rem \x91");
  EXPECT_EQ(events[3].Byte, 0x3D);
  EXPECT_EQ(events[4].What, Kind::Move);
  EXPECT_EQ(events[4].Y, -20);
  EXPECT_EQ(events[5].What, Kind::Press);
  EXPECT_EQ(events[5].Buttons, MouseButton::Right);
  EXPECT_EQ(events[6].What, Kind::Release);
  // A release that names no button means the left one.
  EXPECT_EQ(events[6].Buttons, MouseButton::Left);
  EXPECT_EQ(events[7].What, Kind::Move);  // click: move, press, release
  EXPECT_EQ(events[8].What, Kind::Press);
  EXPECT_EQ(events[9].What, Kind::Release);
  EXPECT_EQ(events[9].Line, 10);
  EXPECT_EQ(events[10].Count, 3);
  // A wait without a number is one poll long.
  EXPECT_EQ(events[11].Count, 1);
  EXPECT_EQ(events[12].What, Kind::Dump);
  EXPECT_EQ(events[12].Text, "first.png");
}

TEST(EventScript, BadLinesNameTheirLine) {
  // Among these are a euro sign, which has no data charset byte, a cut-off UTF-8 sequence, numbers
  // just out of range and dump names that contain a directory.
  const char* bad[] = {
      "key F13",  "key",           "type",         "type \xE2\x82\xAC", "type \xC3",   "byte 0",
      "byte 256", "byte x",        "move 1",       "move 1 two",        "press thumb", "wait 0",
      "wait -1",  "dump ../x.png", "dump a/b.png", "jump 1 2",
  };
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    try {
      ParseEventScript(std::string("key Esc\n") + line);
      ADD_FAILURE() << "accepted";
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.Line(), 2);
    }
  }
  EXPECT_THROW(LoadEventScript("/nonexistent/script.txt"), ScriptError);
}

}  // namespace
