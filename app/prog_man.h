#pragma once
// The program group of the first run. Where the old program asked the desktop's program manager
// to create a group with items, this writes one freedesktop launcher per item into
// $XDG_DATA_HOME/applications (default ~/.local/share/applications), which desktop menus show.
// The group and item operations keep their shape so the first-run setup reads as before.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

enum class TActivateType {
  activateNormalSize = 1,
  activateAndIconize = 2,
  activateMaximize = 3,
  iconizeNoActivate = 7
};

// An item line's fields: command line, item name, icon file. At most three: text after a
// second comma goes whole into the third field.
struct ProgramItemFields {
  std::string CommandLine, Name, Icon;
};
ProgramItemFields SplitProgramItem(const std::string& line);

// The Exec value of a desktop entry that runs exactly the program at path: the path in double
// quotes with its reserved characters escaped, as desktop menus read an Exec line.
std::string DesktopExecValue(const std::string& path);

class TProgMan {
 public:
  std::function<void()> OnGroupError, OnItemError;
  std::string programGroup;
  std::vector<std::string> programItems;
  TActivateType ShowGroup = TActivateType::activateNormalSize;

  void SetProgramItems(const std::vector<std::string>& lines) { programItems = lines; }
  // Finds the launcher directory; false (the link cannot be opened) when there is none.
  bool OpenProgmanLink();
  void CloseProgmanLink() { directory_.clear(); }
  void CreateProgramGroup(const std::string& name);
  void AddProgramItem(const std::string& commandLine, const std::string& itemName, const std::string& icon);
  // The whole installation; gives up silently when the launchers cannot be written.
  void InstallProgramGroup();

  // Where the launchers go; empty while the link is closed.
  const std::filesystem::path& Directory() const { return directory_; }

 private:
  std::filesystem::path directory_;
  std::string group_;
  int items_ = 0;
};
