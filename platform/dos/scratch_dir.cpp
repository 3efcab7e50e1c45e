#include "platform/dos/scratch_dir.h"

#include <stdlib.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace {

std::filesystem::path MakePrivateDir(const std::filesystem::path& parent) {
  std::string pattern = (parent / "zomados-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data())) return {};
  return std::filesystem::path(buffer.data());
}

}  // namespace

ScratchDir::ScratchDir() {
  const char* tmpdir = std::getenv("TMPDIR");
  if (tmpdir && *tmpdir == '/') path_ = MakePrivateDir(tmpdir);
  if (path_.empty()) path_ = MakePrivateDir("/tmp");
  if (path_.empty()) throw std::system_error(errno, std::generic_category(), "cannot make the scratch directory");
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ScratchDir::File(std::string_view name) const {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos)
    throw std::invalid_argument("not a plain file name: " + std::string(name));
  return path_ / std::string(name);
}

ScratchDir& RunScratchDir() {
  static ScratchDir dir;
  return dir;
}
