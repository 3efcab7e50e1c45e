#pragma once
// The mouse driver as the DOS program calls it, with the standard function numbers: 0 reset,
// 1 show cursor, 2 hide cursor, 3 buttons and position, 4 set position, 7 and 8 horizontal and
// vertical limits. Positions are screen pixels. The cursor is shown while the hide counter is 0:
// show raises it (never above 0), hide lowers it, reset sets it to -1. The position always lies
// inside the limits, which always lie on the screen. The host's pointer and buttons come in
// through HostMoved and HostButtons. Without a driver every function does nothing and reports no
// button and position (0, 0).
#include <cstdint>

struct MouseResetResult {
  uint16_t Status;   // FFFFh with a driver, 0 without
  uint16_t Buttons;  // number of buttons, 0 without a driver
};

namespace MouseButton {
inline constexpr uint16_t Left = 1, Right = 2, Middle = 4;
}

struct MouseStatus {
  uint16_t Buttons;  // MouseButton bits
  int X, Y;
  bool operator==(const MouseStatus&) const = default;
};

class MouseDriver {
 public:
  explicit MouseDriver(bool installed = true, uint16_t buttonCount = 2);

  // Function 0: cursor hidden (counter -1) in the middle of the screen, limits the whole screen.
  MouseResetResult Reset();
  void ShowCursor();  // 1
  void HideCursor();  // 2
  // Function 3 as the program reads it: a button pressed since the last read is reported down
  // once even when it was released again before this read (a click between two reads).
  MouseStatus ReadStatus();        // 3
  MouseStatus GetStatus() const;   // the state now, without taking a latched press
  void SetPosition(int x, int y);  // 4, clamped to the limits
  // 7 and 8: limits in either order, clamped to the screen; the position moves inside them.
  void SetHorizontalLimits(int a, int b);
  void SetVerticalLimits(int a, int b);

  bool Installed() const { return installed_; }
  bool CursorVisible() const { return installed_ && hideCounter_ == 0; }
  int HideCounter() const { return hideCounter_; }

  void HostMoved(int x, int y) { SetPosition(x, y); }
  void HostButtons(uint16_t buttons);

 private:
  bool installed_;
  uint16_t buttonCount_;
  int hideCounter_ = -1;
  int x_ = 0, y_ = 0;
  int minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
  uint16_t buttons_ = 0;
  uint16_t pressedSinceRead_ = 0;
};
