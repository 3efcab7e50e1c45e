#include "engine/datafiles/file_descriptor.h"

#include <unistd.h>

#include <cerrno>

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

namespace {

// pread or pwrite until every byte is through; an end of the file before that is EIO.
template <class Byte, class Transfer>
bool TransferAllAt(int fd, std::span<Byte> bytes, off_t offset, Transfer transfer) {
  while (!bytes.empty()) {
    const ssize_t done = transfer(fd, bytes.data(), bytes.size(), offset);
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) return false;
    if (done == 0) {
      errno = EIO;
      return false;
    }
    bytes = bytes.subspan(static_cast<size_t>(done));
    offset += done;
  }
  return true;
}

}  // namespace

bool WriteAllAt(int fd, std::span<const uint8_t> bytes, off_t offset) {
  return TransferAllAt(fd, bytes, offset, ::pwrite);
}

bool ReadAllAt(int fd, std::span<uint8_t> bytes, off_t offset) { return TransferAllAt(fd, bytes, offset, ::pread); }
