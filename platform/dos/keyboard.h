#pragma once
// The keyboard as the DOS program reads it: a stream of bytes. A character key gives its
// DataCharset byte; an extended key gives 0 and then its scan code. Like the machine's keyboard
// buffer it holds at most 15 keys; keys typed beyond that are dropped whole.
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

// Bytes of plain keys.
namespace KeyByte {
inline constexpr uint8_t Backspace = 0x08, Tab = 0x09, Enter = 0x0D, Esc = 0x1B, Space = 0x20;
}

// Scan codes of the extended keys (the byte after the 0).
namespace ScanCode {
inline constexpr uint8_t F1 = 0x3B, F2 = 0x3C, F3 = 0x3D, F4 = 0x3E, F5 = 0x3F, F6 = 0x40, F7 = 0x41, F8 = 0x42,
                         F9 = 0x43, F10 = 0x44, Home = 0x47, Up = 0x48, PgUp = 0x49, Left = 0x4B, Right = 0x4D,
                         End = 0x4F, Down = 0x50, PgDn = 0x51, Ins = 0x52, Del = 0x53;
}

// The byte a character typed on the host gives: ASCII as it is, a national letter its
// DataCharset byte (É 90), the Romanian letters with comma below as those with cedilla; none
// for a character the data cannot carry or a control character.
std::optional<uint8_t> TypedCharacterByte(char32_t character);

class Keyboard {
 public:
  static constexpr int Capacity = 15;  // keys, whether plain or extended

  // A plain key; 0 is no plain key (it would open an extended key) and is ignored.
  void PushByte(uint8_t byte);
  void PushExtended(uint8_t scanCode);
  // Each byte as one plain key.
  void PushText(std::string_view dataCharsetText);
  bool HasByte() const { return !keys_.empty(); }
  // The next byte of the stream; 0 when nothing is waiting (callers ask HasByte first).
  uint8_t PopByte();
  void Clear();

 private:
  struct Key {
    uint8_t First;
    std::optional<uint8_t> Second;
  };
  std::deque<Key> keys_;
};
