#pragma once
// Texts of the main window, the tool palette and the three floating windows' captions, per
// user-interface language, as data that the windows apply by control name. Code page 1250 bytes;
// in menu captions "&" marks the following letter as the access key.
#include <array>
#include <span>
#include <string_view>
#include <utility>

enum class TextProperty : unsigned char { Caption, Hint };

// One text of one control, named as the window names it ("mnuFile", "imaTools", "ToolsForm").
struct WindowText {
  std::string_view Control;
  TextProperty Property;
  std::string_view Text;
};

struct WindowTexts {
  std::span<const WindowText> Items;

  // The text of a control, or nothing when this set does not change it.
  const WindowText* Find(std::string_view control, TextProperty property) const;
};

// The texts of uiLanguage 0 Romanian, 1 and 4 Hungarian, 2 German, 3 Slovak: every menu caption,
// the status-bar image hints, the palette's caption and hints and the captions of the route
// list, statistics and overview windows. Any other value gives an empty set (nothing changes).
const WindowTexts& WindowTextsFor(int uiLanguage);

// The captions and hints the windows carry when they are built, before any language is applied
// and for every value above 4. The hidden maintenance items keep these in every language.
const WindowTexts& BuiltInWindowTexts();

// Pop-up menu item -> main-menu item whose caption it copies after every language switch,
// whatever the value (so above 4 they copy whatever the main menu shows).
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 6> PopupMenuTwins = {{
    {"mnuLokalKezd", "mnuKezdopont"},
    {"mnuLokalKozep", "mnuKozbeeso"},
    {"mnuLokalVeg", "mnuVegPOnt"},
    {"mnuRovidebb", "mnuRovid"},
    {"mnuOlcsobb", "mnuOlcso"},
    {"mnuGyorsabb", "mnuGyors"},
}};

// Implemented by the Qt main window: sets every text of the set on the control of that name,
// then the pop-up twins' captions (PopupMenuTwins), then repaints.
class WindowTextSink {
 public:
  virtual ~WindowTextSink() = default;
  virtual void ApplyWindowTexts(const WindowTexts& texts) = 0;
};
