#include "engine/datafiles/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>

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

// Every byte, through short writes and interruptions; false at the first failure.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  const std::optional<fs::path> target = FinalTarget(path);
  if (!target) return false;
  struct stat old;
  const bool replacing = ::stat(target->c_str(), &old) == 0;
  // A write-protected file is not replaced behind its protection.
  if (replacing && (!S_ISREG(old.st_mode) || ::access(target->c_str(), W_OK) != 0)) return false;

  fs::path temporary = *target;
  temporary += ".tmp";
  // A temporary file left by an interrupted run goes first; O_EXCL then makes sure the file
  // written is our own (not a link planted under its name), and a directory of that name fails.
  ::unlink(temporary.c_str());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool written = WriteAll(fd, bytes);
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
