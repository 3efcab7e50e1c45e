#include "engine/datafiles/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <random>
#include <system_error>

#include "engine/datafiles/file_descriptor.h"

namespace fs = std::filesystem;

namespace {

// As many links in a row as the system itself follows before it gives up.
constexpr int MaxLinkHops = 40;

// The file a write to path lands on: path itself, or the end of its chain of symbolic links (a
// relative link counts from the link's own directory). Nothing when a link cannot be read or
// the chain does not end.
std::optional<fs::path> FinalTarget(fs::path path) {
  for (int hop = 0; hop <= MaxLinkHops; ++hop) {
    struct stat link;
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    std::error_code error;
    const fs::path to = fs::read_symlink(path, error);
    if (error) return std::nullopt;
    path = to.is_absolute() ? to : path.parent_path() / to;
  }
  return std::nullopt;
}

// A name beside the target that no other write uses: the process, a count of this process's
// writes and a random part (two hosts sharing a folder can have the same process numbers).
fs::path TemporaryNameFor(const fs::path& target) {
  static std::atomic<unsigned> writes{0};
  static const unsigned salt = std::random_device{}();
  char unique[48];
  std::snprintf(unique, sizeof unique, ".%ld-%u-%08x.tmp", static_cast<long>(::getpid()), writes++, salt);
  fs::path temporary = target;
  temporary += unique;
  return temporary;
}

// Our own new temporary file, open for writing; -1 when none can be made. O_EXCL makes sure the
// file is new (not a link planted under its name, not another writer's file).
int CreateTemporary(const fs::path& target, fs::path& temporary) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = TemporaryNameFor(target);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  const std::optional<fs::path> target = FinalTarget(path);
  if (!target) return false;
  struct stat old;
  const bool replacing = ::stat(target->c_str(), &old) == 0;
  // A write-protected file is not replaced behind its protection.
  if (replacing && (!S_ISREG(old.st_mode) || ::access(target->c_str(), W_OK) != 0)) return false;

  // Each write has a temporary file of its own, so two programs saving into one folder at once
  // never remove or rename each other's half-written file.
  fs::path temporary;
  const int fd = CreateTemporary(*target, temporary);
  if (fd < 0) return false;
  bool written = WriteAllAt(fd, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
  if (written && replacing) {
    ::fchmod(fd, old.st_mode & 0777);  // best effort: some file systems keep no permissions
    // Only a replaced file needs its bytes on the disk before the rename; a new one loses
    // nothing in a crash (and the test fixtures write thousands of new files).
    written = ::fsync(fd) == 0;
  }
  if (::close(fd) != 0) written = false;
  if (written && ::rename(temporary.c_str(), target->c_str()) == 0) return true;
  ::unlink(temporary.c_str());
  return false;
}
