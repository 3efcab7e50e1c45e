#pragma once
// Scopes that ZOMADOS' drawing routines open around their work.
//   HiddenMouse       the mouse cursor is hidden while a routine draws and shown again after it
//                     (the driver's hide counter, so nested scopes balance)
//   DefaultTextScope  texts in the default 8 x 8 font at size 1, left- and top-aligned, whatever
//                     an earlier screen left set; the earlier settings come back at the end
// Both need the run's console (console.h) to be attached.
#include "platform/dos/console.h"
#include "platform/dos/graphics.h"

class HiddenMouse {
 public:
  HiddenMouse() { TheConsole().HideMouse(); }
  ~HiddenMouse() { TheConsole().ShowMouse(); }
  HiddenMouse(const HiddenMouse&) = delete;
  HiddenMouse& operator=(const HiddenMouse&) = delete;
};

class DefaultTextScope {
 public:
  DefaultTextScope() : saved_(GetTextSettings()) {
    SetTextStyle(TextFont::Default, 1);
    SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
  }
  ~DefaultTextScope() { RestoreTextSettings(saved_); }
  DefaultTextScope(const DefaultTextScope&) = delete;
  DefaultTextScope& operator=(const DefaultTextScope&) = delete;

 private:
  TextSettings saved_;
};
