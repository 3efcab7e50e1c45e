#pragma once
// For the tests that run zomados itself on the bundled sample data in a private folder: the
// set's data files and texts copied there (not the programs built beside them), and a file of
// the run read back whole.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

inline void CopySampleData(const std::filesystem::path& to) {
  namespace fs = std::filesystem;
  for (const auto& entry : fs::directory_iterator(ZOMA_SAMPLE_DATA_DIR)) {
    if (!entry.is_regular_file()) continue;
    if ((entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none) continue;
    fs::copy_file(entry.path(), to / entry.path().filename());
  }
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
