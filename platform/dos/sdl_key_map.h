#pragma once
// Host keys that type no character, as the DOS keyboard gives them: a plain byte (Enter, Esc,
// Tab, Backspace) or an extended key's scan code. Characters arrive as text and go through
// TypedCharacterByte (keyboard.h).
#include <SDL2/SDL_keycode.h>

#include <cstdint>
#include <optional>

struct MappedKey {
  bool Extended;  // give 0 and then Byte
  uint8_t Byte;
  bool operator==(const MappedKey&) const = default;
};

// keypadNavigation: Num Lock is off, so the keypad's digits are the arrows, Home, End, ...
std::optional<MappedKey> MapSdlKey(SDL_Keycode key, bool keypadNavigation);
