#pragma once
// An open POSIX file, closed with its owner, and whole reads and writes at an offset that go on
// through short transfers and interruptions. The writers use it where they need errno and the
// file's length under their own control (a full disk, a file-size limit).
#include <sys/types.h>

#include <cstdint>
#include <span>

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor();
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  FileDescriptor& operator=(FileDescriptor&&) = delete;
  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }

 private:
  int fd_;
};

// Every byte at offset on; false (errno set) at the first failure or an early end of the file.
bool WriteAllAt(int fd, std::span<const uint8_t> bytes, off_t offset);
bool ReadAllAt(int fd, std::span<uint8_t> bytes, off_t offset);
