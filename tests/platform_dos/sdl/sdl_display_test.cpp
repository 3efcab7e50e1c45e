// The SDL display on the dummy video driver: host keys, text and pointer into the keyboard and
// the mouse driver, and the window's close ending the run.
#include "platform/dos/sdl_display.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/dos/headless_display.h"
#include "platform/dos/sdl_key_map.h"
#include "platform/dos/sdl_run_display.h"

namespace {

// Only queues the event: SDL copies it, so the local may go out of scope, and no Keyboard sees the
// key until a display's PollInput takes it from the queue.
void PushKey(SDL_Keycode key, uint16_t mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
}

void PushText(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The event starts zeroed and one byte is held back, so the text stays zero-terminated even when
  // a longer string is cut.
  std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
  SDL_PushEvent(&e);
}

// Popping empties the keyboard, so a second call returns only bytes that came in after the first.
std::vector<uint8_t> Drain(Keyboard& keyboard) {
  std::vector<uint8_t> bytes;
  while (keyboard.HasByte()) bytes.push_back(keyboard.PopByte());
  return bytes;
}

TEST(SdlKeyMap, KeysWithoutCharactersGiveTheDosBytes) {
  EXPECT_EQ(MapSdlKey(SDLK_RETURN, false), (MappedKey{false, 0x0D}));
  EXPECT_EQ(MapSdlKey(SDLK_ESCAPE, false), (MappedKey{false, 0x1B}));
  // True marks an extended key, whose code reaches the program behind a zero byte, as F3 does in
  // the next test.
  EXPECT_EQ(MapSdlKey(SDLK_F9, false), (MappedKey{true, 0x43}));
  EXPECT_EQ(MapSdlKey(SDLK_PAGEDOWN, false), (MappedKey{true, 0x51}));
  EXPECT_EQ(MapSdlKey(SDLK_KP_8, true), (MappedKey{true, 0x48}));  // Num Lock off
  EXPECT_FALSE(MapSdlKey(SDLK_KP_8, false));                       // Num Lock on: the digit comes as text
  EXPECT_FALSE(MapSdlKey(SDLK_a, false));                          // characters come as text
}

TEST(SdlDisplay, HostInputBecomesKeyBytesAndMouseState) {
  SdlDisplay display(1);
  Keyboard keyboard;
  MouseDriver mouse;
  Framebuffer screen;
  screen.Set(0, 0, 14);
  display.Present({screen, 8, true, 10, 10});

  PushKey(SDLK_F3);
  PushText("a\xC3\xA9\xC8\x9B\xE2\x82\xAC");  // a é ț € (no byte for the euro)
  PushKey(SDLK_BACKSPACE);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 100;
  motion.motion.y = 50;
  SDL_PushEvent(&motion);
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 100;
  press.button.y = 50;
  SDL_PushEvent(&press);
  display.PollInput(keyboard, mouse);
  // One poll takes the whole queue in order: F3 gives 0 and 0x3D, é becomes 0x82, ț becomes 0xA4,
  // the euro sign leaves nothing, and Backspace still follows the text as 0x08.
  EXPECT_EQ(Drain(keyboard), (std::vector<uint8_t>{0, 0x3D, 'a', 0x82, 0xA4, 0x08}));
  EXPECT_EQ(mouse.GetStatus(), (MouseStatus{1, 100, 50}));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_THROW(display.PollInput(keyboard, mouse), InputEndedError);
}

TEST(RunDisplay, AScriptInTheEnvironmentChoosesTheHeadlessDisplay) {
  // The variable holds a path, so the script must be a real file; the temporary stream closes it
  // before MakeRunDisplay reads it.
  const auto script = std::filesystem::temp_directory_path() / "zoma-run-display-script.txt";
  { std::ofstream(script) << "key Esc\n"; }
  setenv(ScriptVariable, script.c_str(), 1);
  const auto display = MakeRunDisplay();
  EXPECT_NE(dynamic_cast<HeadlessDisplay*>(display.get()), nullptr);
  std::filesystem::remove(script);
  // A script that is named but missing is an error, with no fallback to a window.
  setenv(ScriptVariable, "/nonexistent/script.txt", 1);
  EXPECT_THROW(MakeRunDisplay(), ScriptError);
  // Must be cleared here, or the call below would fail on the script and never get as far as
  // choosing a window.
  unsetenv(ScriptVariable);
  // Without a script the window must show: the dummy driver of this test shows none.
  try {
    MakeRunDisplay();
    // FAIL returns from the test instead of throwing, so the handler below cannot swallow it.
    FAIL() << "an invisible window was taken for the display";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("no display"), std::string::npos) << e.what();
  }
  // The same driver is accepted when the display is built directly with these flags, so the
  // refusal above is not SDL failing to start.
  EXPECT_NO_THROW(SdlDisplay(1, false, false));
}

// Names match exactly, case included, and an unknown driver counts as showing nothing.
TEST(RunDisplay, OnlyDriversThatShowAWindowAreADisplay) {
  for (const char* driver : {"x11", "wayland", "kmsdrm", "windows"}) EXPECT_TRUE(ShowsAWindow(driver)) << driver;
  for (const char* driver : {"offscreen", "dummy", "evdev", "", "X11", "some-new-driver"})
    EXPECT_FALSE(ShowsAWindow(driver)) << driver;
}

}  // namespace
