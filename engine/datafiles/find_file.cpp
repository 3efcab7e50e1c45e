/*
 * Looks for the exact spelling first and scans the directory only when that fails; writers go
 * through the same search, so they reuse an existing file's spelling.
 */
#include "engine/datafiles/find_file.h"

#include <system_error>

namespace fs = std::filesystem;

bool FileNamesEqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::optional<fs::path> FindFileNoCase(const fs::path& dir, std::string_view name) {
  std::error_code ec;
  fs::path exact = dir / fs::path(name);
  if (fs::is_regular_file(exact, ec)) return exact;
  // A directory that cannot be opened sets ec, which ends the loop at once and counts as no match.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (FileNamesEqualNoCase(it->path().filename().string(), name) && it->is_regular_file(ec)) return it->path();
  }
  return std::nullopt;
}

fs::path PathForWriting(const fs::path& dir, std::string_view name) {
  if (auto found = FindFileNoCase(dir, name)) return *found;
  return dir / fs::path(name);
}
