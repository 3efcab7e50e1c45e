/*
 * Feeds a fixed list of events to the program and keeps copies of the frames the list asks for.
 * Present only notes the frame's settings and where its pixels are; PollInput then handles the
 * current event, and a dump joins the two. next_ and progress_ hold the place in the script
 * between polls, so a long text or wait spreads over several calls.
 */
#include "platform/dos/headless_display.h"

#include <utility>

#include "platform/dos/png_file.h"

HeadlessDisplay::HeadlessDisplay(std::vector<ScriptEvent> script, std::optional<std::filesystem::path> dumpDirectory)
    : script_(std::move(script)), dumpDirectory_(std::move(dumpDirectory)) {}

void HeadlessDisplay::Present(const Frame& frame) {
  // The pixels are read only when a dump comes, so anything drawn into the same buffer after this
  // call shows in the dump.
  presentedPixels_ = &frame.Pixels;
  presented_.BackgroundColour = frame.BackgroundColour;
  presented_.CursorShown = frame.CursorShown;
  presented_.CursorX = frame.CursorX;
  presented_.CursorY = frame.CursorY;
}

void HeadlessDisplay::PollInput(Keyboard& keyboard, MouseDriver& mouse) {
  if (next_ >= script_.size())
    throw InputEndedError(InputEndedError::Reason::ScriptUsedUp,
                          "the input script is used up after " + std::to_string(polls_) + " polls");
  // Counted after the check, so the poll that throws is not included in the total.
  ++polls_;
  const ScriptEvent& e = script_[next_];
  switch (e.What) {
    case ScriptEvent::Kind::Key: keyboard.PushByte(e.Byte); break;
    case ScriptEvent::Kind::ExtendedKey: keyboard.PushExtended(e.Byte); break;
    case ScriptEvent::Kind::Text:  // one character a poll, as typed, so the buffer never overflows
      if (progress_ < static_cast<int>(e.Text.size())) keyboard.PushByte(static_cast<uint8_t>(e.Text[progress_]));
      // For "ab" the first poll pushes a and returns with progress_ 1; the second pushes b, resets
      // it and moves on. An empty text pushes nothing but still uses one poll.
      if (++progress_ < static_cast<int>(e.Text.size())) return;
      progress_ = 0;
      break;
    case ScriptEvent::Kind::Move: mouse.HostMoved(e.X, e.Y); break;
    // buttons_ gathers the held buttons, because the mouse is given the whole state and not the
    // change.
    case ScriptEvent::Kind::Press: mouse.HostButtons(buttons_ |= e.Buttons); break;
    case ScriptEvent::Kind::Release: mouse.HostButtons(buttons_ &= ~e.Buttons); break;
    case ScriptEvent::Kind::Wait:
      // A Count of 3 takes three polls; 1, 0 or less takes one.
      if (++progress_ < e.Count) return;
      progress_ = 0;
      break;
    case ScriptEvent::Kind::Dump: {
      Dump dump = presented_;
      dump.Name = e.Text;
      if (presentedPixels_) dump.Pixels = *presentedPixels_;
      if (dumpDirectory_) {
        // A failed write throws before the dump is kept and before next_ moves, so the script
        // stays at this event.
        if (const auto error = WriteIndexedPng(*dumpDirectory_ / dump.Name, dump.Pixels, dump.BackgroundColour))
          throw std::runtime_error(*error);
      }
      dumps_.push_back(std::move(dump));
      break;
    }
  }
  ++next_;
}
