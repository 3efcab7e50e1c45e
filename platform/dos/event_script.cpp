/*
 * Turns a text script into a flat list of input events, one script line at a time.
 * ParseEventScript cuts the text into lines and counts them from 1; ParseLine splits a line into
 * words, picks a branch by the first word and appends to the shared list. Blank lines and comments
 * add nothing, and a click adds three events. A malformed line throws ScriptError with its number,
 * so the caller gets the whole script or no list at all.
 */
#include "platform/dos/event_script.h"

#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "platform/dos/keyboard.h"
#include "platform/dos/mouse_driver.h"
#include "platform/dos/utf8.h"

namespace {

// std::less<> lets find take a string_view without building a string. Names match by exact case:
// "enter" is no key.
const std::map<std::string, uint8_t, std::less<>> PlainKeys = {
    {"Enter", KeyByte::Enter},         {"Esc", KeyByte::Esc},     {"Tab", KeyByte::Tab},
    {"Backspace", KeyByte::Backspace}, {"Space", KeyByte::Space},
};

const std::map<std::string, uint8_t, std::less<>> ExtendedKeys = {
    {"F1", ScanCode::F1},     {"F2", ScanCode::F2},       {"F3", ScanCode::F3},     {"F4", ScanCode::F4},
    {"F5", ScanCode::F5},     {"F6", ScanCode::F6},       {"F7", ScanCode::F7},     {"F8", ScanCode::F8},
    {"F9", ScanCode::F9},     {"F10", ScanCode::F10},     {"Home", ScanCode::Home}, {"End", ScanCode::End},
    {"PgUp", ScanCode::PgUp}, {"PgDn", ScanCode::PgDn},   {"Up", ScanCode::Up},     {"Down", ScanCode::Down},
    {"Left", ScanCode::Left}, {"Right", ScanCode::Right}, {"Ins", ScanCode::Ins},   {"Del", ScanCode::Del},
};

// The returned views point into line's text and are valid only as long as it is.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (true) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string_view::npos) break;
    const size_t end = line.find_first_of(" \t", at);
    words.push_back(line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) break;
    at = end;
  }
  return words;
}

// Reads decimal or 0x hexadecimal and must use up the whole word: "0x1F" gives 31 and "-5" gives
// -5, while "12a", "+5" and a value too large for long long give nothing.
std::optional<long long> Number(std::string_view word) {
  int base = 10;
  if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
    word.remove_prefix(2);
    base = 16;
  }
  long long value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

int Coordinate(std::string_view word, int line) {
  const auto value = Number(word);
  // The range is checked while the value is still a long long, so the cast to int below loses
  // nothing.
  if (!value || *value < -1000000 || *value > 1000000)
    throw ScriptError(line, "bad coordinate '" + std::string(word) + "'");
  return static_cast<int>(*value);
}

uint16_t ButtonOf(const std::vector<std::string_view>& words, int line) {
  // A press or release that names no button means the left one.
  if (words.size() == 1 || words[1] == "left") return MouseButton::Left;
  if (words[1] == "right") return MouseButton::Right;
  if (words[1] == "middle") return MouseButton::Middle;
  throw ScriptError(line, "no such button '" + std::string(words[1]) + "'");
}

// UTF-8 to DataCharset bytes; a character that cannot be typed is an error.
std::string TypedBytes(std::string_view utf8, int line) {
  const auto characters = DecodeUtf8(utf8);
  if (!characters) throw ScriptError(line, "bad UTF-8 text");
  std::string bytes;
  for (char32_t c : *characters) {
    const auto byte = TypedCharacterByte(c);
    if (!byte) throw ScriptError(line, "a character that cannot be typed");
    bytes += static_cast<char>(*byte);
  }
  return bytes;
}

void ParseLine(std::string_view text, int line, std::vector<ScriptEvent>& events) {
  const auto words = Words(text);
  // Words never yields an empty word, so front() has a character to test. A # elsewhere in the
  // line is ordinary text.
  if (words.empty() || words[0].front() == '#') return;
  const std::string_view verb = words[0];
  auto expect = [&](size_t count) {
    if (words.size() != count)
      throw ScriptError(line, "'" + std::string(verb) + "' takes " + std::to_string(count - 1) + " argument(s)");
  };
  ScriptEvent e;
  // A bare wait keeps this kind and the initial Count; the other branches overwrite the kind.
  e.What = ScriptEvent::Kind::Wait;
  e.Line = line;
  if (verb == "key") {
    expect(2);
    if (auto plain = PlainKeys.find(words[1]); plain != PlainKeys.end()) {
      e.What = ScriptEvent::Kind::Key;
      e.Byte = plain->second;
    } else if (auto extended = ExtendedKeys.find(words[1]); extended != ExtendedKeys.end()) {
      e.What = ScriptEvent::Kind::ExtendedKey;
      e.Byte = extended->second;
    } else {
      throw ScriptError(line, "no such key '" + std::string(words[1]) + "'");
    }
  } else if (verb == "type") {
    if (words.size() < 2) throw ScriptError(line, "'type' needs text");
    e.What = ScriptEvent::Kind::Text;
    // The text comes from the raw line, not from words, so blanks inside and after it are typed
    // too: in "type a  b" both blanks between the letters survive.
    const size_t start = text.find_first_not_of(" \t", text.find(verb) + verb.size());
    e.Text = TypedBytes(text.substr(start), line);
  } else if (verb == "byte") {
    expect(2);
    const auto value = Number(words[1]);
    if (!value || *value < 1 || *value > 255) throw ScriptError(line, "a byte is 1..255");
    e.What = ScriptEvent::Kind::Key;
    e.Byte = static_cast<uint8_t>(*value);
  } else if (verb == "move" || verb == "click") {
    expect(3);
    e.What = ScriptEvent::Kind::Move;
    e.X = Coordinate(words[1], line);
    e.Y = Coordinate(words[2], line);
    // push_back copies e, so it can be changed and pushed again: "click 40 50" gives Move, Press
    // and Release, all at (40, 50), the last one pushed at the end of the function.
    events.push_back(e);
    if (verb == "move") return;
    e.What = ScriptEvent::Kind::Press;
    e.Buttons = MouseButton::Left;
    events.push_back(e);
    e.What = ScriptEvent::Kind::Release;
  } else if (verb == "press" || verb == "release") {
    if (words.size() > 2) throw ScriptError(line, "one button at most");
    e.What = verb == "press" ? ScriptEvent::Kind::Press : ScriptEvent::Kind::Release;
    e.Buttons = ButtonOf(words, line);
  } else if (verb == "wait") {
    if (words.size() > 2) throw ScriptError(line, "'wait' takes a count at most");
    if (words.size() == 2) {
      const auto value = Number(words[1]);
      if (!value || *value < 1 || *value > 1000000000) throw ScriptError(line, "bad count");
      e.Count = static_cast<int>(*value);
    }
  } else if (verb == "dump") {
    expect(2);
    const std::string name(words[1]);
    if (name.find('/') != std::string::npos || name == "." || name == "..")
      throw ScriptError(line, "a dump is a file name without directories");
    e.What = ScriptEvent::Kind::Dump;
    e.Text = name;
  } else {
    throw ScriptError(line, "no such event '" + std::string(verb) + "'");
  }
  events.push_back(e);
}

}  // namespace

std::vector<ScriptEvent> ParseEventScript(std::string_view script) {
  std::vector<ScriptEvent> events;
  int line = 0;
  size_t at = 0;
  // With <= the empty rest after a final newline is parsed as well: "wait\n" has size 5, so at
  // goes 0, 5, 6 and the second pass sees an empty line, which adds no event.
  while (at <= script.size()) {
    // Without another newline find gives npos, which min turns into the end of the script.
    const size_t end = std::min(script.find('\n', at), script.size());
    std::string_view text = script.substr(at, end - at);
    // Drops the carriage return of a CR LF ending, which would otherwise stick to the last word.
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    ParseLine(text, ++line, events);
    at = end + 1;
  }
  return events;
}

std::vector<ScriptEvent> LoadEventScript(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ScriptError(0, "cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return ParseEventScript(text.str());
}
