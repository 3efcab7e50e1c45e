/*
 * Turns an SDL key code into the byte or scan code a DOS program reads for a key that types no
 * character. The lookup runs in two steps: keys that mean the same whatever the state of Num Lock
 * come first, then the keypad's digits and period, which count only while they act as navigation
 * keys. The caller supplies that state, as nothing is read from SDL here.
 */
#include "platform/dos/sdl_key_map.h"

#include "platform/dos/keyboard.h"

std::optional<MappedKey> MapSdlKey(SDL_Keycode key, bool keypadNavigation) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return MappedKey{false, KeyByte::Enter};
    case SDLK_ESCAPE: return MappedKey{false, KeyByte::Esc};
    case SDLK_TAB: return MappedKey{false, KeyByte::Tab};
    case SDLK_BACKSPACE: return MappedKey{false, KeyByte::Backspace};
    case SDLK_F1: return MappedKey{true, ScanCode::F1};
    case SDLK_F2: return MappedKey{true, ScanCode::F2};
    case SDLK_F3: return MappedKey{true, ScanCode::F3};
    case SDLK_F4: return MappedKey{true, ScanCode::F4};
    case SDLK_F5: return MappedKey{true, ScanCode::F5};
    case SDLK_F6: return MappedKey{true, ScanCode::F6};
    case SDLK_F7: return MappedKey{true, ScanCode::F7};
    case SDLK_F8: return MappedKey{true, ScanCode::F8};
    case SDLK_F9: return MappedKey{true, ScanCode::F9};
    case SDLK_F10: return MappedKey{true, ScanCode::F10};
    case SDLK_HOME: return MappedKey{true, ScanCode::Home};
    case SDLK_UP: return MappedKey{true, ScanCode::Up};
    case SDLK_PAGEUP: return MappedKey{true, ScanCode::PgUp};
    case SDLK_LEFT: return MappedKey{true, ScanCode::Left};
    case SDLK_RIGHT: return MappedKey{true, ScanCode::Right};
    case SDLK_END: return MappedKey{true, ScanCode::End};
    case SDLK_DOWN: return MappedKey{true, ScanCode::Down};
    case SDLK_PAGEDOWN: return MappedKey{true, ScanCode::PgDn};
    case SDLK_INSERT: return MappedKey{true, ScanCode::Ins};
    case SDLK_DELETE: return MappedKey{true, ScanCode::Del};
    default: break;
  }
  // With Num Lock on, the keypad's digits type characters and so arrive as text; giving a scan
  // code here as well would enter the key twice.
  if (!keypadNavigation) return std::nullopt;
  switch (key) {
    case SDLK_KP_7: return MappedKey{true, ScanCode::Home};
    case SDLK_KP_8: return MappedKey{true, ScanCode::Up};
    case SDLK_KP_9: return MappedKey{true, ScanCode::PgUp};
    case SDLK_KP_4: return MappedKey{true, ScanCode::Left};
    case SDLK_KP_6: return MappedKey{true, ScanCode::Right};
    case SDLK_KP_1: return MappedKey{true, ScanCode::End};
    case SDLK_KP_2: return MappedKey{true, ScanCode::Down};
    case SDLK_KP_3: return MappedKey{true, ScanCode::PgDn};
    case SDLK_KP_0: return MappedKey{true, ScanCode::Ins};
    case SDLK_KP_PERIOD: return MappedKey{true, ScanCode::Del};
    // Keypad 5 has no case above, so it gives nothing even in navigation.
    default: return std::nullopt;
  }
}
