/*
 * Host events and the program's calls meet in one shared state. Every requested position passes
 * through the clamp in SetPosition, while button presses stay latched until ReadStatus or Reset
 * clears them.
 */
#include "platform/dos/mouse_driver.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "platform/dos/framebuffer.h"

MouseDriver::MouseDriver(bool installed, uint16_t buttonCount)
    : installed_(installed), buttonCount_(std::clamp<uint16_t>(buttonCount, 1, 3)) {
  Reset();
}

MouseResetResult MouseDriver::Reset() {
  if (!installed_) return {0, 0};
  hideCounter_ = -1;
  // buttons_ is kept, so a button held through a reset still reads as down.
  pressedSinceRead_ = 0;
  minX_ = 0, maxX_ = MaxX, minY_ = 0, maxY_ = MaxY;
  x_ = ScreenWidth / 2, y_ = ScreenHeight / 2;
  return {0xFFFF, buttonCount_};
}

// Hides nest: after Reset and one HideCursor the counter is -2, so two shows are needed.
void MouseDriver::ShowCursor() {
  if (installed_ && hideCounter_ < 0) ++hideCounter_;
}

void MouseDriver::HideCursor() {
  if (installed_ && hideCounter_ > INT_MIN) --hideCounter_;
}

MouseStatus MouseDriver::ReadStatus() {
  MouseStatus status = GetStatus();
  status.Buttons |= pressedSinceRead_;
  pressedSinceRead_ = 0;
  return status;
}

MouseStatus MouseDriver::GetStatus() const {
  if (!installed_) return {0, 0, 0};
  return {buttons_, x_, y_};
}

void MouseDriver::SetPosition(int x, int y) {
  if (!installed_) return;
  x_ = std::clamp(x, minX_, maxX_);
  y_ = std::clamp(y, minY_, maxY_);
}

void MouseDriver::SetHorizontalLimits(int a, int b) {
  if (!installed_) return;
  // Ordering before clamping keeps minX_ <= maxX_, which std::clamp requires.
  if (a > b) std::swap(a, b);
  minX_ = std::clamp(a, 0, MaxX);
  maxX_ = std::clamp(b, 0, MaxX);
  SetPosition(x_, y_);
}

void MouseDriver::SetVerticalLimits(int a, int b) {
  if (!installed_) return;
  if (a > b) std::swap(a, b);
  minY_ = std::clamp(a, 0, MaxY);
  maxY_ = std::clamp(b, 0, MaxY);
  SetPosition(x_, y_);
}

void MouseDriver::HostButtons(uint16_t buttons) {
  const uint16_t present = buttonCount_ >= 3 ? 7 : buttonCount_ == 2 ? 3 : 1;
  const uint16_t now = installed_ ? buttons & present : 0;
  // Must precede the update of buttons_: going from 1 to 3 latches only 2, and a release latches
  // nothing.
  pressedSinceRead_ |= now & ~buttons_;
  buttons_ = now;
}
