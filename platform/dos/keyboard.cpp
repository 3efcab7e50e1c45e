/*
 * Turns typed characters into data bytes and queues keys for the program to read byte by byte.
 */
#include "platform/dos/keyboard.h"

#include "engine/datafiles/data_charset_unicode.h"

std::optional<uint8_t> TypedCharacterByte(char32_t character) {
  if (character < 0x20 || character == 0x7F) return std::nullopt;
  switch (character) {
    // Both forms of these letters must give the same byte, so the comma forms are replaced before
    // the lookup.
    case U'ș': character = U'ş'; break;
    case U'Ș': character = U'Ş'; break;
    case U'ț': character = U'ţ'; break;
    case U'Ț': character = U'Ţ'; break;
    default: break;
  }
  return UnicodeToDataCharset(character);
}

void Keyboard::PushByte(uint8_t byte) {
  if (byte != 0 && keys_.size() < Capacity) keys_.push_back({byte, std::nullopt});
}

void Keyboard::PushExtended(uint8_t scanCode) {
  if (keys_.size() < Capacity) keys_.push_back({0, scanCode});
}

void Keyboard::PushText(std::string_view text) {
  for (char c : text) PushByte(static_cast<uint8_t>(c));
}

uint8_t Keyboard::PopByte() {
  if (keys_.empty()) return 0;
  Key& key = keys_.front();
  const uint8_t byte = key.First;
  // An extended key stays in front after its 0 is read, with the scan code moved into First. F1
  // thus gives 0, then 0x3B, and takes up one place until both are read.
  if (key.Second) {
    key.First = *key.Second;
    key.Second.reset();
  } else {
    keys_.pop_front();
  }
  return byte;
}

void Keyboard::Clear() { keys_.clear(); }
