#pragma once
// The one screen cursor of the program, set like the old library's Screen.Cursor: setting a
// cursor replaces the one shown, setting Default goes back to each window's own cursor. The
// numbers are those of the old cursor table; 10 to 13 are the program's own cursors.
#include <QCursor>
#include <QImage>
#include <vector>

enum class CursorId : int {
  Default = 0,
  UpArrow = -10,  // the ruler is armed
  HourGlass = -11,
  SizeAll = -22,  // four-way sizing, while the ruler measures
  Busy = 10,      // the map is being redrawn
  PickStart = 11,
  PickWaypoint = 12,
  PickEnd = 13,
};

class ScreenCursor {
 public:
  virtual ~ScreenCursor() = default;
  virtual void Set(CursorId cursor) = 0;
  virtual CursorId Current() const = 0;
};

// On Qt's application override cursor stack, where it keeps at most one entry of its own: the
// first non-default cursor pushes it, later ones change it, Default pops it. Other code must
// not push override cursors of its own while one of ours stands (it would be changed instead).
class QtScreenCursor : public ScreenCursor {
 public:
  ~QtScreenCursor() override;
  void Set(CursorId cursor) override;
  CursorId Current() const override { return current_; }

 private:
  CursorId current_ = CursorId::Default;
  bool pushed_ = false;
};

class RecordingScreenCursor : public ScreenCursor {
 public:
  void Set(CursorId cursor) override { History.push_back(cursor); }
  CursorId Current() const override { return History.empty() ? CursorId::Default : History.back(); }
  std::vector<CursorId> History;
};

// The Qt cursor of a number: Qt's own shapes for the platform's cursors, our drawn images for
// 10 to 13.
QCursor CursorFor(CursorId cursor);
