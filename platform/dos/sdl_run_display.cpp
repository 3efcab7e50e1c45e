/*
 * Picks the display from environment variables; a script wins, and the window's own variables are
 * then not read at all.
 */
#include "platform/dos/sdl_run_display.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/dos/headless_display.h"
#include "platform/dos/sdl_display.h"

namespace {

std::optional<std::string> Setting(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to nothing counts as not set.
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}

}  // namespace

std::unique_ptr<Display> MakeRunDisplay() {
  if (const auto script = Setting(ScriptVariable)) {
    std::optional<std::filesystem::path> dumps;
    if (const auto dir = Setting(DumpDirectoryVariable)) dumps = *dir;
    return std::make_unique<HeadlessDisplay>(LoadEventScript(*script), dumps);
  }
  int scale = 2;
  if (const auto text = Setting("ZOMADOS_SCALE")) {
    const int value = std::atoi(text->c_str());
    // atoi gives 0 for text without a number, so "abc" and "9" both keep scale 2.
    if (value >= 1 && value <= 8) scale = value;
  }
  return std::make_unique<SdlDisplay>(scale, Setting("ZOMADOS_FULLSCREEN") == "1", true);
}
