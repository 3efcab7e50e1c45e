/*
 * Splits a text file into lines held in memory and steps the user-interface language round its
 * cycle.
 */
#include "dos/core/text_lines.h"

#include <fstream>
#include <iterator>

#include "dos/core/data_tables.h"
#include "dos/core/dos_run_error.h"
#include "engine/datafiles/find_file.h"

std::vector<std::string> ReadDosTextLines(const std::filesystem::path& dir, std::string_view name) {
  const auto path = FindFileNoCase(dir, name);
  if (!path) throw DosRunError(DosRunErrorCode::FileNotFound, std::string(name));
  std::ifstream file(*path, std::ios::binary);
  if (!file) throw DosRunError(DosRunErrorCode::FileNotFound, std::string(name));
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) throw DosRunError(DosRunErrorCode::ReadFailed, std::string(name));

  std::vector<std::string> lines;
  // Without an end mark find gives npos, the largest size_t, so the minimum is the text's size.
  const size_t end = std::min(text.find('\x1A'), text.size());
  size_t begin = 0;
  while (begin < end) {
    size_t stop = text.find('\n', begin);
    // A line feed beyond the end mark does not count; the line stops at the mark.
    if (stop == std::string::npos || stop > end) stop = end;
    size_t lineEnd = stop;
    if (lineEnd > begin && text[lineEnd - 1] == '\r') --lineEnd;
    lines.push_back(text.substr(begin, std::min(lineEnd - begin, MaxTextLine)));
    // Stepping past the line feed means a closing one adds no empty line, while an empty line in
    // the middle is kept.
    begin = stop + 1;
  }
  return lines;
}

uint8_t NextUiLanguage(uint8_t language) {
  return language >= 1 && language < DosUiLanguageCount ? static_cast<uint8_t>(language + 1) : 1;
}
