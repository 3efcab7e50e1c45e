/*
 * Shows frames in an SDL window and turns the window's events into keyboard bytes and mouse calls.
 * The constructor makes the window, then a renderer for it, then a texture for that renderer,
 * since each needs the one before. Present compares a frame with the copy kept in Window and draws
 * only on a difference or when Stale is set. PollInput sets Stale on window events and full-screen
 * switches, so the next Present draws even an unchanged frame.
 */
#include "platform/dos/sdl_display.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "platform/dos/frame_rgb.h"
#include "platform/dos/sdl_key_map.h"
#include "platform/dos/utf8.h"

// Owns the SDL objects; the handles stay null until the constructor has made them, and ~SdlDisplay
// destroys them.
struct SdlDisplay::Window {
  SDL_Window* Handle = nullptr;
  SDL_Renderer* Renderer = nullptr;
  SDL_Texture* Texture = nullptr;
  bool FullScreen = false;
  bool Stale = true;  // the window needs drawing whatever the frame is
  // What was last shown, to skip presenting an unchanged frame.
  std::vector<uint8_t> ShownPixels;
  // These starting values are not compared before the first present, because Stale starts out
  // true.
  uint8_t ShownBackground = 0;
  bool ShownCursor = false;
  int ShownCursorX = 0, ShownCursorY = 0;
};

namespace {

// SDL_GetError holds the latest error only, so call this before any other SDL call.
[[noreturn]] void Fail(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

// Other buttons give 0, which leaves the held-button mask as it was on both press and release.
uint16_t ButtonBit(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return 0;
  }
}

}  // namespace

bool ShowsAWindow(std::string_view videoDriver) {
  static constexpr std::array<std::string_view, 9> Showing = {
      "x11", "wayland", "windows", "cocoa", "kmsdrm", "kmsdrm_legacy", "directfb", "rpi", "vivante"};
  // Names must match in full, which is why kmsdrm_legacy has an entry beside kmsdrm.
  return std::find(Showing.begin(), Showing.end(), videoDriver) != Showing.end();
}

SdlDisplay::SdlDisplay(int scale, bool fullScreen, bool visibleOnly)
    : window_(std::make_unique<Window>()), rgb_(static_cast<size_t>(ScreenWidth) * ScreenHeight) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("SDL cannot start its video");
  const char* driver = SDL_GetCurrentVideoDriver();
  if (visibleOnly && !ShowsAWindow(driver ? driver : "")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(std::string("no display (SDL's video driver \"") + (driver ? driver : "") +
                             "\" shows no window)");
  }
  // A scale of 0 becomes 1 and one of 20 becomes 8.
  scale = std::clamp(scale, 1, 8);
  Window& w = *window_;
  w.FullScreen = fullScreen;
  w.Handle =
      SDL_CreateWindow("ZOMADOS", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ScreenWidth * scale,
                       ScreenHeight * scale, SDL_WINDOW_RESIZABLE | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  if (!w.Handle) Fail("SDL cannot open the window");
  w.Renderer = SDL_CreateRenderer(w.Handle, -1, 0);
  if (!w.Renderer) Fail("SDL cannot draw in the window");
  // SDL reads this hint when a texture is created, so it must be set before SDL_CreateTexture.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // sharp pixels
  // SDL now scales and centres the picture itself, and reports mouse events in screen pixels
  // rather than window pixels.
  SDL_RenderSetLogicalSize(w.Renderer, ScreenWidth, ScreenHeight);
  w.Texture =
      SDL_CreateTexture(w.Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, ScreenWidth, ScreenHeight);
  if (!w.Texture) Fail("SDL cannot make the screen texture");
  SDL_ShowCursor(SDL_DISABLE);  // the program's own cursor is drawn in the frame
  // Typed characters reach PollInput as SDL_TEXTINPUT events, which need text input switched on.
  SDL_StartTextInput();
}

SdlDisplay::~SdlDisplay() {
  Window& w = *window_;
  SDL_StopTextInput();
  // Destroying a renderer also frees its textures, so the texture has to go first.
  if (w.Texture) SDL_DestroyTexture(w.Texture);
  if (w.Renderer) SDL_DestroyRenderer(w.Renderer);
  if (w.Handle) SDL_DestroyWindow(w.Handle);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlDisplay::Present(const Frame& frame) {
  Window& w = *window_;
  const auto pixels = frame.Pixels.Pixels();
  // The position of a hidden cursor is ignored, so moving it causes no redraw. The pixel
  // comparison checks lengths too.
  const bool same = !w.Stale && w.ShownBackground == frame.BackgroundColour && w.ShownCursor == frame.CursorShown &&
                    (!frame.CursorShown || (w.ShownCursorX == frame.CursorX && w.ShownCursorY == frame.CursorY)) &&
                    std::equal(pixels.begin(), pixels.end(), w.ShownPixels.begin(), w.ShownPixels.end());
  if (same) return;
  w.ShownPixels.assign(pixels.begin(), pixels.end());
  w.ShownBackground = frame.BackgroundColour;
  w.ShownCursor = frame.CursorShown;
  w.ShownCursorX = frame.CursorX;
  w.ShownCursorY = frame.CursorY;
  w.Stale = false;
  RenderFrameRgb(frame, rgb_);
  SDL_UpdateTexture(w.Texture, nullptr, rgb_.data(), ScreenWidth * static_cast<int>(sizeof(uint32_t)));
  SDL_SetRenderDrawColor(w.Renderer, 0, 0, 0, 255);
  // Clearing also blackens the bars beside the picture when the window has another aspect.
  SDL_RenderClear(w.Renderer);
  SDL_RenderCopy(w.Renderer, w.Texture, nullptr, nullptr);
  SDL_RenderPresent(w.Renderer);
}

void SdlDisplay::PollInput(Keyboard& keyboard, MouseDriver& mouse) {
  Window& w = *window_;
  SDL_Event event;
  bool any = false;
  while (SDL_PollEvent(&event)) {
    any = true;
    switch (event.type) {
      case SDL_QUIT: throw InputEndedError(InputEndedError::Reason::WindowClosed, "the window was closed");
      case SDL_KEYDOWN: {
        const SDL_Keycode key = event.key.keysym.sym;
        const uint16_t mod = event.key.keysym.mod;
        // These shortcuts leave the switch before the key mapping, so the program never sees the
        // Enter of Alt+Enter.
        if (key == SDLK_F11 || (key == SDLK_RETURN && (mod & KMOD_ALT))) {
          w.FullScreen = !w.FullScreen;
          SDL_SetWindowFullscreen(w.Handle, w.FullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
          w.Stale = true;
          break;
        }
        // A letter key raises both a key event and a text event; its byte comes from the text
        // event.
        if (const auto mapped = MapSdlKey(key, !(mod & KMOD_NUM))) {
          if (mapped->Extended)
            keyboard.PushExtended(mapped->Byte);
          else
            keyboard.PushByte(mapped->Byte);
        }
        break;
      }
      case SDL_TEXTINPUT:
        // One event may carry several characters. Malformed text drops the whole event, while a
        // character without a byte is skipped alone.
        if (const auto text = DecodeUtf8(event.text.text))
          for (char32_t c : *text)
            if (const auto byte = TypedCharacterByte(c)) keyboard.PushByte(*byte);
        break;
      case SDL_MOUSEMOTION: mouse.HostMoved(event.motion.x, event.motion.y); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // The position goes first, so that the button change takes effect where the pointer was at
        // the click.
        mouse.HostMoved(event.button.x, event.button.y);
        // The mask lasts between calls: left down, right down, left up leaves just the right
        // button held.
        if (event.type == SDL_MOUSEBUTTONDOWN)
          buttons_ |= ButtonBit(event.button.button);
        else
          buttons_ &= ~ButtonBit(event.button.button);
        mouse.HostButtons(buttons_);
        break;
      case SDL_WINDOWEVENT: w.Stale = true; break;
      default: break;
    }
  }
  if (!any) SDL_Delay(1);  // a program waiting in a loop of polls should not spin the processor
}

void SdlDisplay::WarpPointer(int x, int y) {
  Window& w = *window_;
  // Without this the pointer would be pulled away while the user has it over another window.
  if (SDL_GetMouseFocus() != w.Handle) return;
  int wx, wy;
  // The half aims at the pixel's centre: at scale 2 without bars, x = 10 maps to 21, inside the
  // window pixels 20 and 21 that show it.
  SDL_RenderLogicalToWindow(w.Renderer, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, &wx, &wy);
  SDL_WarpMouseInWindow(w.Handle, wx, wy);
}
