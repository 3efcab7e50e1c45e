/*
 * Makes a directory with a unique name under the first parent that allows it, hands out paths
 * inside it and deletes it at the end.
 */
#include "platform/dos/scratch_dir.h"

#include <stdlib.h>

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace {

std::filesystem::path MakePrivateDir(const std::filesystem::path& parent) {
  std::string pattern = (parent / "zomados-XXXXXX").string();
  // mkdtemp writes the final name over the X's, so it needs a writable buffer ending in a zero
  // byte.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data())) return {};
  return std::filesystem::path(buffer.data());
}

}  // namespace

namespace {

std::vector<std::filesystem::path> DefaultParents() {
  std::vector<std::filesystem::path> parents;
  const char* tmpdir = std::getenv("TMPDIR");
  // A relative TMPDIR is passed over, as its meaning would change with the current directory.
  if (tmpdir && *tmpdir == '/') parents.emplace_back(tmpdir);
  parents.emplace_back("/tmp");
  return parents;
}

}  // namespace

ScratchDir::ScratchDir() : ScratchDir(DefaultParents()) {}

ScratchDir::ScratchDir(const std::vector<std::filesystem::path>& parents) {
  // The error reported when the list of parents is empty; otherwise the last failure replaces it.
  int error = ENOENT;
  for (const auto& parent : parents) {
    path_ = MakePrivateDir(parent);
    if (!path_.empty()) return;
    error = errno;
  }
  throw std::system_error(error, std::generic_category(), "cannot make the scratch directory");
}

ScratchDir::~ScratchDir() {
  // The error_code form reports failure without throwing, which a destructor must not do.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ScratchDir::File(std::string_view name) const {
  // A slash or ".." could lead out of the directory, and "." names the directory itself.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos)
    throw std::invalid_argument("not a plain file name: " + std::string(name));
  return path_ / std::string(name);
}

ScratchDir& RunScratchDir() {
  static std::optional<ScratchDir> dir;
  // If construction throws, dir stays empty, so a later call can try again.
  if (!dir) dir.emplace();
  return *dir;
}
