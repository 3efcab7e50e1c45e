#pragma once
// The screen in an SDL2 window, scaled by a whole factor (resizable, kept at the screen's aspect)
// and switched to and from full screen with F11 or Alt+Enter. Each present converts the colour
// numbers through the palette and draws the mouse cursor over them (frame_rgb.h), skipping a
// frame that has not changed; host keys become the keyboard's byte stream (sdl_key_map.h), the host pointer
// drives the mouse driver. Closing the window ends the run (InputEndedError).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/dos/display.h"

// The SDL video drivers known to show the screen to a user: a window (x11, wayland, windows,
// cocoa) or the whole console (kmsdrm, directfb, rpi, vivante). Any other ("offscreen", "dummy",
// "evdev", one that a later SDL adds) may draw into memory only, unseen.
bool ShowsAWindow(std::string_view videoDriver);

class SdlDisplay : public Display {
 public:
  // Throws std::runtime_error when SDL cannot open the window, and with visibleOnly also when
  // SDL's video driver shows none (ShowsAWindow): without any display SDL falls back to an
  // invisible one, where a user's run would go on unseen.
  explicit SdlDisplay(int scale = 2, bool fullScreen = false, bool visibleOnly = false);
  ~SdlDisplay() override;
  SdlDisplay(const SdlDisplay&) = delete;
  SdlDisplay& operator=(const SdlDisplay&) = delete;

  void Present(const Frame& frame) override;
  void PollInput(Keyboard& keyboard, MouseDriver& mouse) override;
  void WarpPointer(int x, int y) override;

 private:
  struct Window;
  std::unique_ptr<Window> window_;
  std::vector<uint32_t> rgb_;
  uint16_t buttons_ = 0;
};
