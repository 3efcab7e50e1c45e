#pragma once
// Scripts of input events for the headless display, one event a line:
//   key <name>          Enter Esc Tab Backspace Space, F1..F10, Home End PgUp PgDn Up Down Left
//                       Right Ins Del (the extended ones give 0 and their scan code)
//   type <text>         the rest of the line in UTF-8, each character as its DataCharset byte
//   byte <n>            one plain key byte, 1..255, decimal or 0x hexadecimal
//   move <x> <y>        the pointer to (x, y)
//   press [<button>]    left, right or middle (left when none is named)
//   release [<button>]
//   click <x> <y>       move, press the left button, release it: three events
//   wait [<n>]          n polls without input (1 when no count is given)
//   dump <name.png>     keep the frame presented at this poll (a file name, no directories)
// Blank lines and lines starting with '#' are skipped. Each event takes one poll, except that
// wait takes n polls and type one poll a character. A program waiting for its printer polls
// too, about every 40 ms: a script gives such a wait enough "wait" polls.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct ScriptEvent {
  enum class Kind { Key, ExtendedKey, Text, Move, Press, Release, Wait, Dump };
  Kind What = Kind::Wait;
  uint8_t Byte = 0;      // Key: the byte; ExtendedKey: the scan code
  std::string Text;      // Text: DataCharset bytes; Dump: the file name
  int X = 0, Y = 0;      // Move
  uint16_t Buttons = 0;  // Press, Release: MouseButton bits
  int Count = 1;         // Wait
  int Line = 0;          // in the script, from 1
};

class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& what)
      : std::runtime_error("input script line " + std::to_string(line) + ": " + what), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

std::vector<ScriptEvent> ParseEventScript(std::string_view script);
// ScriptError (line 0) when the file cannot be read.
std::vector<ScriptEvent> LoadEventScript(const std::filesystem::path& path);
