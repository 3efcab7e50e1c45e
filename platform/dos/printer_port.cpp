#include "platform/dos/printer_port.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>

namespace {

// How often a wait for the printer hands over to the waiting hook.
constexpr std::chrono::milliseconds WaitSlice{40};

std::chrono::milliseconds TimeoutFromEnvironment() {
  const char* value = std::getenv(PrinterTimeoutVariable);
  if (!value) return DefaultPrinterTimeout;
  std::string text(value);
  std::replace(text.begin(), text.end(), ',', '.');  // "0,5" as a decimal-comma user writes it
  double seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (error != std::errc() || end != text.data() + text.size() || !(seconds > 0) || seconds > 24 * 3600)
    return DefaultPrinterTimeout;
  return std::max(std::chrono::milliseconds(1), std::chrono::milliseconds(static_cast<long long>(seconds * 1000)));
}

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

PrinterPort::PrinterPort(std::optional<std::filesystem::path> path, std::chrono::milliseconds timeout)
    : path_(std::move(path)), timeout_(timeout) {
  if (path_ && path_->empty()) path_.reset();
  Open();
}

PrinterPort PrinterPort::FromEnvironment() {
  const char* value = std::getenv(PrinterPathVariable);
  return PrinterPort(value && *value ? std::optional<std::filesystem::path>(value) : std::nullopt,
                     TimeoutFromEnvironment());
}

PrinterPort::~PrinterPort() {
  if (fd_ >= 0) ::close(fd_);
}

PrinterPort::PrinterPort(PrinterPort&& other) noexcept
    : path_(std::move(other.path_)),
      timeout_(other.timeout_),
      whileWaiting_(std::move(other.whileWaiting_)),
      fd_(other.fd_) {
  other.fd_ = -1;
}

void PrinterPort::Open() {
  if (fd_ >= 0 || !path_) return;
  // Non-blocking: a pipe without a reader fails the opening at once, and a printer that takes
  // nothing makes a write return, to be waited for with a time-out.
  int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  if (!UnderDev(*path_)) flags |= O_CREAT;
  fd_ = ::open(path_->c_str(), flags, 0666);
}

bool PrinterPort::Ready() {
  // Does nothing when the port is already open.
  Open();
  return WriteByte(0x07);
}

bool PrinterPort::Write(std::span<const uint8_t> bytes) {
  if (fd_ < 0) return false;
  size_t done = 0;
  auto lastProgress = std::chrono::steady_clock::now();
  while (done < bytes.size()) {
    const ssize_t n = WriteWithoutSigpipe(fd_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
      lastProgress = std::chrono::steady_clock::now();
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!WaitUntilWritable(lastProgress)) return false;
    } else {
      return false;
    }
  }
  return true;
}

bool PrinterPort::WaitUntilWritable(std::chrono::steady_clock::time_point lastProgress) {
  for (;;) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(timeout_ - (std::chrono::steady_clock::now() - lastProgress));
    if (left <= std::chrono::milliseconds(0)) return false;
    pollfd channel{fd_, POLLOUT, 0};
    const int ready = ::poll(&channel, 1, static_cast<int>(std::min(left, WaitSlice).count()));
    if (whileWaiting_) whileWaiting_();
    if (ready > 0) return true;  // writable, or an error that the next write reports
    if (ready < 0 && errno != EINTR) return false;
  }
}
