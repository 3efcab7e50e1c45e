/*
 * Sends bytes to a device or file through a descriptor that is kept open. The constructor tries to
 * open the path and Ready tries again if that failed; Write never opens anything, so after a
 * failed opening a caller has to go through Ready. A negative fd_ means there is no channel.
 */
#include "platform/dos/printer_port.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>

namespace {

// Works on the text of the path without following links: /dev/../tmp/x counts as /tmp/x, and a
// relative path is first joined to the current directory.
bool UnderDev(const std::filesystem::path& path) {
  const std::string text = std::filesystem::absolute(path).lexically_normal().string();
  return text.rfind("/dev/", 0) == 0;
}

// write() with SIGPIPE held back for this thread, so that a pipe without a reader gives EPIPE.
ssize_t WriteWithoutSigpipe(int fd, const uint8_t* data, size_t size) {
  sigset_t pipeOnly, saved;
  sigemptyset(&pipeOnly);
  sigaddset(&pipeOnly, SIGPIPE);
  sigset_t pending;
  sigpending(&pending);
  // A SIGPIPE that was already waiting belongs to someone else and must not be consumed below.
  const bool alreadyPending = sigismember(&pending, SIGPIPE) == 1;
  pthread_sigmask(SIG_BLOCK, &pipeOnly, &saved);
  ssize_t written;
  do {
    written = ::write(fd, data, size);
  } while (written < 0 && errno == EINTR);
  // Saved because the signal calls below may change errno.
  const int writeError = errno;
  if (written < 0 && writeError == EPIPE && !alreadyPending) {
    const timespec zero{0, 0};
    // Must happen while the signal is still blocked; restoring the mask first would deliver it.
    // The zero timeout keeps this from waiting.
    sigtimedwait(&pipeOnly, nullptr, &zero);  // consume the signal the failed write raised
  }
  pthread_sigmask(SIG_SETMASK, &saved, nullptr);
  errno = writeError;
  return written;
}

}  // namespace

PrinterPort::PrinterPort(std::optional<std::filesystem::path> path) : path_(std::move(path)) {
  if (path_ && path_->empty()) path_.reset();
  Open();
}

PrinterPort PrinterPort::FromEnvironment() {
  const char* value = std::getenv(PrinterPathVariable);
  return PrinterPort(value && *value ? std::optional<std::filesystem::path>(value) : std::nullopt);
}

PrinterPort::~PrinterPort() {
  if (fd_ >= 0) ::close(fd_);
}

PrinterPort::PrinterPort(PrinterPort&& other) noexcept : path_(std::move(other.path_)), fd_(other.fd_) {
  // Leaves the moved-from port without a descriptor, so that only one destructor closes it.
  other.fd_ = -1;
}

void PrinterPort::Open() {
  if (fd_ >= 0 || !path_) return;
  // Non-blocking only for the opening, so that a pipe without a reader fails at once.
  int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  if (!UnderDev(*path_)) flags |= O_CREAT;
  const int fd = ::open(path_->c_str(), flags, 0666);
  if (fd < 0) return;
  const int status = ::fcntl(fd, F_GETFL);
  // Back to blocking mode, so that a slow printer makes a write wait instead of failing with
  // EAGAIN.
  if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) < 0) {
    ::close(fd);
    return;
  }
  fd_ = fd;
}

bool PrinterPort::Ready() {
  // Does nothing when the port is already open.
  Open();
  return WriteByte(0x07);
}

bool PrinterPort::Write(std::span<const uint8_t> bytes) {
  if (fd_ < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    // write() may take only part of the bytes, so the loop goes on from where it stopped. After a
    // failure, earlier parts may already have been sent.
    const ssize_t n = WriteWithoutSigpipe(fd_, bytes.data() + done, bytes.size() - done);
    // Zero counts as failure too, since the loop would otherwise never advance.
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}
