/*
 * Lets the user pick a settlement by typing its name, stepping through the index or searching for
 * a syllable, and asks for both ends of a route that way. A session's key loop keeps a text and a
 * candidate, the master index record at which the list box starts. Typing and deleting look the
 * candidate up from the text, stepping takes the text from the record reached, and Enter or a
 * syllable hit reads the settlement from the candidate on. AskFromTo runs sessions for the start
 * and then the destination, and stores their regions in the shared DosState.
 */
#include "dos/name_entry.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "dos/accent_keyboard.h"
#include "dos/core/master_collation.h"
#include "dos/core/master_index_browser.h"
#include "dos/dialogs.h"
#include "dos/dos_program.h"
#include "dos/help_window.h"
#include "dos/input_field.h"
#include "dos/line_editor.h"
#include "dos/mouse.h"
#include "dos/screen_areas.h"
#include "dos/screens/drawing_scopes.h"
#include "dos/screens/key_bars.h"
#include "platform/dos/console.h"
#include "platform/dos/graphics.h"
#include "platform/dos/keyboard.h"

// A hex escape takes in all hex digits that follow it, so a text with a letter from a to f right
// after an escape must be split into two literals.
const ByUiLanguage<std::string_view> FromPrompts = {"", "De la : ", "Honnan : ", "Woher : ", "Odkial' : "};
const ByUiLanguage<std::string_view> ToPrompts = {"", "P\x8Cna la : ", "Hova : ", "Wohin : ", "Kam : "};
const ByUiLanguage<std::string_view> SyllablePrompts = {"", "Silaba : ", "Sz\xA2tag : ", "Wort : ", "Slovo: "};

namespace {

constexpr size_t MaxPrompt = 20;
constexpr int CharWidth = 8;
constexpr uint8_t CursorColour = 15, ListFrameColour = 15, StatusFrameColour = 3;
constexpr int ListLines = 15, ListLineHeight = 11;  // the height of "A", 8, and 3 pixels
constexpr size_t PageStep = 14;
constexpr int SearchNoteSize = 4;

// Draws from (0, 0) of the current viewport, so the area's own View call has to come first.
void FrameCurrentArea(const ScreenRect& area, int colour) {
  SetColor(colour);
  Rectangle(0, 0, area.Width(), area.Height());
}

// Writes the region's name into the status line.
void ShowRegionName(const DosProgram& program, uint8_t region) {
  // The viewport stays on the status line afterwards; a caller with more to draw in its own panel
  // must select that panel again.
  ViewStatusLine(true);
  HiddenMouse hidden;
  FrameCurrentArea(StatusLineRect, StatusFrameColour);
  SetColor(program.Colours.UiColours.FrameTextColour);
  OutTextXY(4, 5, RegionNameTable[UiLanguageIndex(program.State.CurrentUiLanguage)].at(region));
}

// These three act in the key loop itself and must not reach the text as letters.
bool IsControl(uint8_t ch) { return ch == KeyByte::Backspace || ch == KeyByte::Enter || ch == KeyByte::Esc; }

// The next key as one code: an extended key gives its scan code.
uint8_t ReadKeyCode() {
  const uint8_t key = ReadKey();
  return key == 0 ? ReadKey() : key;
}

class NameEntrySession {
 public:
  // prompt_ is a view, not a copy: the caller's prompt must live as long as the session.
  NameEntrySession(DosProgram& program, int mode, std::string_view prompt, size_t maxLength, int row)
      : program_(program),
        state_(program.State),
        colours_(program.Colours.UiColours),
        alphabet_(program.State.AlphabetTable[0]),
        mode_(mode),
        prompt_(prompt.substr(0, MaxPrompt)),
        maxLength_(std::min(maxLength, MaxFieldText)),
        row_(row),
        field_(colours_, row, prompt_),
        master_(program.State) {}

  NameEntryResult Run() {
    NameEntryResult result = Enter();
    // Enter leaves the region at 0 in its results; it is filled in here from the browser's last
    // reading, whichever way the entry ended.
    result.FoundRegion = master_.FoundRegion;
    SetViewPort(0, 0, MaxX, MaxY, true);
    return result;
  }

 private:
  NameEntryResult Enter() {
    DrawAccentKeyboard(colours_);
    TheConsole().Keys().Clear();
    text_.clear();
    position_ = 1;
    ViewInputRow(row_, true);
    SetColor(colours_.FieldTextColour);
    DrawField();
    cursorX_ = PromptWidth();
    listTop_ = 0;
    MouseShow();
    ShowNameList(0);
    master_.SkipMasterForward(current_, 1);
    DrawCursor(CursorColour);

    for (;;) {
      const EditKey key = ReadNameEntryKey();
      HandleTypedChar(key.Char);
      bool take = key.Char == KeyByte::Enter;
      if (key.Scan == ScanCode::F4) {
        ViewStatusLine(true);
        // The syllable is edited in the row of the field it serves: AskFromTo runs mode 1 in row 1
        // and mode 2 in row 2.
        const int64_t picked = SyllableSearch(mode_ == 1 ? 1 : 2);
        ViewListBox(true);
        // Nothing picked: the entry starts over with an empty field and the list from record 0,
        // and the rest of the key handling is skipped.
        if (picked == NoMasterRecord) {
          text_.clear();
          position_ = 1;
          DrawField();
          cursorX_ = PromptWidth();
          listTop_ = 0;
          ShowNameList(0);
          DrawCursor(CursorColour);
          continue;
        }
        // A picked name is taken at once, as if Enter had been pressed on it.
        listTop_ = picked;
        take = true;
      }
      if (key.Scan == ScanCode::F1) ShowHelpText(program_);
      Step(key.Scan);
      if (key.Scan == ScanCode::F3 && mode_ != NameEntryWithoutLanguage) {
        MouseShow();
        // The prompt and the screen around it are still in the old language, so a change ends the
        // entry and leaves the redrawing to the caller.
        if (LanguageDialog(program_)) {
          MouseHide();
          return {-1, 0, EntryLanguageChanged};
        }
      }
      if (key.Scan == ScanCode::Left && position_ > 1) {
        --position_;
        MoveCursor(-CharWidth);
      }
      // The cursor may stand one place past the text, where the next letter is appended: with
      // three letters position 4 is the last. In a text of full length it stops on the last
      // letter.
      if (key.Scan == ScanCode::Right && text_.size() + 1 > position_ && position_ < maxLength_) {
        ++position_;
        MoveCursor(CharWidth);
      }
      if (key.Scan == ScanCode::Del) {
        if (position_ <= text_.size()) text_.erase(position_ - 1, 1);
        AfterDeletion();
      }
      // Removes the letter before the cursor: in "abc" at position 4 index 2 goes, the "c", and
      // the position becomes 3.
      if (key.Char == KeyByte::Backspace && position_ > 1) {
        text_.erase(position_ - 2, 1);
        --position_;
        cursorX_ -= CharWidth;
        AfterDeletion();
      }
      // A deletion can leave a text without a candidate; Enter then does nothing.
      if (take && listTop_ != NoMasterRecord)
        if (const auto chosen = TakeCandidate()) return {*chosen, 0, EntryChosen};
      if (key.Char == KeyByte::Esc) return {-1, 0, EntryLeft};
    }
  }

  EditKey ReadNameEntryKey() {
    // Holds each scan code that Enter and Step act on. F2, Home and End are in it too, without
    // effect there.
    static constexpr std::array<uint8_t, 13> Ends = {
        ScanCode::F1,   ScanCode::F2,   ScanCode::F4,  ScanCode::Up,   ScanCode::Down, ScanCode::Del,  ScanCode::F3,
        ScanCode::PgUp, ScanCode::PgDn, ScanCode::End, ScanCode::Home, ScanCode::Left, ScanCode::Right};
    return ReadEntryKey(alphabet_, colours_, Ends);
  }

  int PromptWidth() const { return CharWidth * static_cast<int>(prompt_.size()); }
  void DrawField() { field_.DrawField(text_, cursorX_); }
  void DrawCursor(int colour) { field_.DrawCursor(text_, cursorX_, colour); }
  void MoveCursor(int by) {
    // Erased at the old place before cursorX_ changes; afterwards that place is no longer known.
    field_.EraseCursor(cursorX_);
    cursorX_ += by;
    DrawCursor(CursorColour);
  }

  // A typed letter. At the end of the text it is taken when some name begins with the text's
  // first letter (the list then shows the names around the place where the text would sort);
  // inside the text it replaces the letter at the cursor on the same condition. A letter that is
  // refused changes nothing, the candidate included.
  void HandleTypedChar(uint8_t ch) {
    if (ch == NoLetter || IsControl(ch)) return;
    const char lower = static_cast<char>(LowCaseChar(alphabet_, ch));
    if (position_ <= text_.size()) {
      std::string changed = text_;
      changed[position_ - 1] = lower;
      // Searched from the start of the first letter, because the letter replaced may be the first
      // one or sort before the candidate. The change is made on a copy, so a refusal leaves text_
      // as it was.
      const int64_t found = FindNamePrefix(master_.MasterLetterStart(static_cast<uint8_t>(changed[0])), changed);
      if (found == NoMasterRecord) return;
      text_ = std::move(changed);
      listTop_ = found;
      DrawField();
      cursorX_ += CharWidth;
      ++position_;
      DrawCursor(CursorColour);
    } else if (text_.size() < maxLength_) {
      // A longer text sorts no earlier than the shorter one, so the search goes on from the
      // candidate; only the first letter needs the start of its letter.
      const int64_t start = text_.empty() ? master_.MasterLetterStart(ch) : listTop_;
      const int64_t found = FindNamePrefix(start, text_ + static_cast<char>(ch));
      if (found == NoMasterRecord) return;
      listTop_ = found;
      text_ += lower;
      field_.EraseCursor(cursorX_);
      DrawField();
      cursorX_ += CharWidth;
      DrawCursor(CursorColour);
      ++position_;
    }
  }

  // PgUp, PgDn, Up and Down step through the names of the enabled regions (Home and End do
  // nothing); the name reached becomes the candidate and the text.
  void Step(uint8_t scan) {
    bool moved = false;
    if (scan == ScanCode::PgUp)
      moved = master_.SkipMasterBackward(current_, PageStep);
    else if (scan == ScanCode::PgDn)
      moved = master_.SkipMasterForward(current_, PageStep);
    else if (scan == ScanCode::Up)
      moved = master_.SkipMasterBackward(current_, 1);
    else if (scan == ScanCode::Down)
      moved = master_.SkipMasterForward(current_, 1);
    if (!moved) return;
    // The position stands one past the record reached: after stepping to record 41 it is 42, and
    // the candidate becomes 41.
    listTop_ = static_cast<int64_t>(master_.Position()) - 1;
    SelectNameIndex(state_, current_.Region(), current_.LanguagePosition());
    text_ = TrimTrailingBlanks(master_.ReadName(current_).Name);
    // Past the last letter, so that the next letter typed extends the name.
    position_ = text_.size() + 1;
    cursorX_ = PromptWidth() + CharWidth * static_cast<int>(position_ - 1);
    ShowNameList(listTop_);
    DrawField();
    DrawCursor(CursorColour);
  }

  void AfterDeletion() {
    if (!text_.empty()) {
      // Unlike an added letter, a deletion can move the place in the index backwards, so the
      // search starts again at the first letter.
      listTop_ = FindNamePrefix(master_.MasterLetterStart(static_cast<uint8_t>(text_[0])), text_);
    } else {
      listTop_ = 0;
      ShowNameList(0);
    }
    DrawField();
    DrawCursor(CursorColour);
  }

  // The first name of an enabled region from the candidate on: its settlement, the name shown in
  // the field. None when no such name follows (the key is then ignored).
  std::optional<int> TakeCandidate() {
    master_.Seek(static_cast<size_t>(listTop_));
    MasterIndexRecord record;
    while (master_.Position() < master_.Count()) {
      // The candidate itself may belong to a region that is not enabled. The loop relies on the
      // position moving on even when the record is passed over.
      if (!master_.ReadMasterRecord(record)) continue;
      const DosNameRecord name = master_.ReadName(record);
      text_ = name.Name;
      DrawField();
      return name.Settlement;
    }
    return std::nullopt;
  }

  int64_t FindNamePrefix(int64_t start, std::string_view text) {
    const int64_t found = master_.FindNamePrefix(start, text);
    // The list is redrawn on a hit only, so a refused letter leaves the old names on the screen.
    if (found != NoMasterRecord) ShowNameList(found);
    return found;
  }

  // Up to 15 names of enabled regions from record pos on; the status line names the first one's
  // region. Leaves the position just after pos.
  void ShowNameList(int64_t pos) {
    DefaultTextScope text;
    ViewListBox(true);
    {
      HiddenMouse hidden;
      FrameCurrentArea(ListBoxRect, ListFrameColour);
      SetColor(colours_.FieldTextColour);
    }
    master_.Seek(static_cast<size_t>(pos));
    MasterIndexRecord record;
    if (master_.SkipMasterForward(record, 1)) {
      // The first name is drawn in the field's colour and the others in the frame text colour,
      // which sets the candidate apart.
      DrawListLine(0, master_.ReadName(record).Name);
      SetColor(colours_.FrameTextColour);
      ShowRegionName(program_, master_.FoundRegion);
      // ShowRegionName has left the status line selected; the list box is selected again without
      // clearing the name just drawn.
      ViewListBox(false);
      for (int line = 1; line < ListLines && master_.SkipMasterForward(record, 1); ++line)
        DrawListLine(line, master_.ReadName(record).Name);
    }
    MouseShow();
    // Listing has read on through the following names. Without this seek the next Down would start
    // below the list instead of just after the candidate.
    master_.Seek(static_cast<size_t>(pos) + 1);
  }

  static void DrawListLine(int line, std::string_view name) {
    HiddenMouse hidden;
    OutTextXY(8, 5 + ListLineHeight * line, name);
  }

  int64_t SyllableSearch(int row) {
    ViewListBox(true);
    const std::string text = EditLine(alphabet_, colours_, row, SyllablePrompts[Language()], MaxFieldText);
    // The text "-1" from the line editor means that no search is wanted.
    if (text == "-1") return NoMasterRecord;
    return SearchNamesBySyllable(text);
  }

  int64_t SearchNamesBySyllable(std::string_view text) {
    text = text.substr(0, MaxFieldText);
    {
      HiddenMouse hidden;
      // The note's small font and justification are put back at once, so that later texts keep
      // their own.
      const TextSettings kept = GetTextSettings();
      ViewListBox(true);
      SetTextStyle(TextFont::Small, SearchNoteSize);
      SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
      SetColor(colours_.FieldTextColour);
      OutTextXY(10, 10, WaitNote[Language()]);
      RestoreTextSettings(kept);
    }
    TheConsole().Present();  // the search polls nothing; show the note before it
    const std::vector<NameHit> hits = master_.NamesContaining(text);
    if (hits.empty()) return NoMasterRecord;
    return PickFromHitList(hits);
  }

  // The hit at the top of the list is taken with Enter; Esc gives none. Up, Down, PgUp and PgDn
  // (an extended key as its scan code; the plain character of the same code acts the same).
  int64_t PickFromHitList(const std::vector<NameHit>& hits) {
    size_t top = 0;
    // Needs at least one hit, which the caller has checked: with none the subtraction would wrap
    // round to a huge index.
    const size_t last = hits.size() - 1;
    ShowHitList(hits, top);
    for (;;) {
      const uint8_t key = ReadKeyCode();
      // Gives the record number in the master index, not the place in the hit list, because the
      // key loop makes it the candidate.
      if (key == KeyByte::Enter) return hits[top].Record;
      if (key == KeyByte::Esc) return NoMasterRecord;
      if (key == ScanCode::Up && top > 0) {
        --top;
        ShowHitList(hits, top);
      } else if (key == ScanCode::PgUp) {
        // The step is cut to what is left above: from hit 5 it is 5, not 14, since an unsigned top
        // would wrap below 0.
        top -= std::min(top, PageStep);
        ShowHitList(hits, top);
      } else if (key == ScanCode::PgDn) {
        // With 20 hits and hit 10 on top, 24 is cut to 19 and the last hit stands alone in the
        // list.
        top = std::min(last, top + PageStep);
        ShowHitList(hits, top);
      } else if (key == ScanCode::Down && top < last) {
        ++top;
        ShowHitList(hits, top);
      }
    }
  }

  void ShowHitList(const std::vector<NameHit>& hits, size_t top) {
    DefaultTextScope text;
    ViewListBox(true);
    HiddenMouse hidden;
    FrameCurrentArea(ListBoxRect, ListFrameColour);
    SetColor(colours_.FieldTextColour);
    OutTextXY(8, 5, hits[top].Name);
    SetColor(colours_.FrameTextColour);
    for (int line = 1; line < ListLines && top + static_cast<size_t>(line) < hits.size(); ++line)
      OutTextXY(8, 5 + ListLineHeight * line, hits[top + static_cast<size_t>(line)].Name);
  }

  size_t Language() const { return UiLanguageIndex(state_.CurrentUiLanguage); }

  DosProgram& program_;
  DosState& state_;
  const UiColourTable& colours_;
  const AlphabetRecord& alphabet_;
  const int mode_;
  const std::string_view prompt_;
  const size_t maxLength_;
  const int row_;
  // Built from colours_ and prompt_, so it must stay declared after both: members are initialised
  // in the order of declaration.
  InputRowView field_;
  MasterIndexBrowser master_;

  std::string text_;           // EntryText
  size_t position_ = 1;        // EntryPos, 1-based
  // Always PromptWidth() + 8 * (position_ - 1), so both change together. With "De la : ", eight
  // characters, position 1 is at 64 and position 4 at 88.
  int cursorX_ = 0;            // pixels inside the input row
  int64_t listTop_ = 0;        // the candidate's record, NoMasterRecord none
  MasterIndexRecord current_;  // the record last reached by stepping
};

}  // namespace

NameEntryResult NameEntry(DosProgram& program, int mode, std::string_view prompt, size_t maxLength, int row) {
  return NameEntrySession(program, mode, prompt, maxLength, row).Run();
}

FromTo AskFromTo(DosProgram& program) {
  DosState& state = program.State;
  RedrawEntryKeyBar(state.CurrentUiLanguage, program.Colours.UiColours);
  FromTo places;
  // Passed on as the session's mode: 1 while the start is asked for, 2 once it is known.
  int field = 1;
  const size_t language = UiLanguageIndex(state.CurrentUiLanguage);
  for (;;) {
    MouseShow();
    if (places.Start == -1) {
      const NameEntryResult from = NameEntry(program, field, FromPrompts[language], MaxFieldText, 1);
      places.Start = from.Settlement;
      places.Flag = from.Flag;
      if (places.Flag == EntryLanguageChanged) return places;
      if (places.Flag == EntryLeft) {
        ViewListBox(true);
        return places;
      }
      // Stored before the destination is known, so it stays changed even when the user then leaves
      // the second field.
      state.StartRegion = from.FoundRegion;
      if (places.Start != -1) ++field;
    }
    if (places.Destination == -1) {
      const NameEntryResult to = NameEntry(program, field, ToPrompts[language], MaxFieldText, 2);
      places.Destination = to.Settlement;
      places.Flag = to.Flag;
      // The start already chosen is lost with this return: RouteEntry draws the screen again and
      // asks for both.
      if (places.Flag == EntryLanguageChanged) return places;
      if (to.Settlement != -1) state.DestinationRegion = to.FoundRegion;
    }
    // Esc in the second field gives up both places; it does not lead back to the first.
    if (places.Flag == EntryLeft) {
      ViewListBox(true);
      return places;
    }
    if (places.Start != -1 && places.Destination != -1) {
      ViewListBox(true);
      places.Flag = EntryChosen;
      return places;
    }
  }
}
