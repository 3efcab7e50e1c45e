/*
 * Installs the program's menu entries as .desktop files in the user's data directory.
 * InstallProgramGroup sets the order: OpenProgmanLink finds the directory, CreateProgramGroup
 * names the group and restarts the numbering, and AddProgramItem writes one file per item. An
 * empty directory_ marks a failed link and makes the later steps call their error handlers instead
 * of writing.
 */
#include "app/prog_man.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

ProgramItemFields SplitProgramItem(const std::string& line) {
  ProgramItemFields fields;
  std::string* parts[] = {&fields.CommandLine, &fields.Name, &fields.Icon};
  std::string rest = line;
  for (size_t i = 0; i < 3; ++i) {
    const size_t comma = rest.find(',');
    // The third field takes all that is left, commas included: "a,b,c,d" gives a, b and "c,d".
    // With fewer commas the later fields stay empty.
    if (comma == std::string::npos || i == 2) {
      *parts[i] = rest;
      break;
    }
    *parts[i] = rest.substr(0, comma);
    rest.erase(0, comma + 1);
  }
  return fields;
}

std::string DesktopExecValue(const std::string& path) {
  // The argument in double quotes with ", `, $ and \ escaped by a backslash; then the string
  // value's own escaping doubles every backslash; % stands for field codes and is doubled.
  std::string quoted = "\"";
  // The whole text becomes one argument, so blanks in it do not split it. A backslash ends up as
  // four: two from this loop, each doubled by the next.
  for (char c : path) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  std::string value;
  for (char c : quoted) {
    if (c == '\\')
      value += "\\\\";
    else if (c == '%')
      value += "%%";
    else if (c == '\n' || c == '\r')
      value += ' ';
    else
      value += c;
  }
  return value;
}

bool TProgMan::OpenProgmanLink() {
  fs::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home == '/')
    base = fs::path(home) / ".local/share";
  else
    return false;
  directory_ = base / "applications";
  std::error_code ec;
  fs::create_directories(directory_, ec);
  // The error code is tested because create_directories also returns false when the directory
  // already exists.
  if (ec) directory_.clear();
  return !directory_.empty();
}

void TProgMan::CreateProgramGroup(const std::string& name) {
  group_ = name;
  items_ = 0;
  if (directory_.empty() && OnGroupError) OnGroupError();
}

// A line break inside a value would start a new line in the entry file, so it becomes a blank.
static std::string OneLine(const std::string& text) {
  std::string out;
  for (char c : text) out += (c == '\n' || c == '\r') ? ' ' : c;
  return out;
}

void TProgMan::AddProgramItem(const std::string& commandLine, const std::string& itemName, const std::string& icon) {
  if (directory_.empty()) {
    if (OnItemError) OnItemError();
    return;
  }
  // The group's first item is its launcher; further items are numbered after it.
  std::string stem = group_.empty() ? std::string("zoma") : group_;
  // Only ASCII capitals are lowered, and a slash would name a subdirectory: "Zoma/A" gives
  // zoma_a.desktop, then zoma_a-2.desktop.
  for (char& c : stem) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : (c == '/' ? '_' : c);
  ++items_;
  const fs::path file = directory_ / (stem + (items_ > 1 ? "-" + std::to_string(items_) : "") + ".desktop");
  std::ofstream out(file, std::ios::trunc);
  out << "[Desktop Entry]\nType=Application\nName=" << OneLine(itemName.empty() ? group_ : itemName)
      << "\nExec=" << DesktopExecValue(commandLine) << "\nCategories=Education;Geography;\n";
  if (!icon.empty()) out << "Icon=" << OneLine(icon) << "\n";
  // Flushing first brings buffered write errors into the stream state, so the test below catches
  // them as well as a failed open.
  out.flush();
  if (!out && OnItemError) OnItemError();
}

void TProgMan::InstallProgramGroup() {
  OpenProgmanLink();
  CreateProgramGroup(programGroup);
  for (const std::string& line : programItems) {
    const ProgramItemFields fields = SplitProgramItem(line);
    AddProgramItem(fields.CommandLine, fields.Name, fields.Icon);
  }
  CloseProgmanLink();
}
