#include "engine/datafiles/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/datafiles/atomic_file.h"
#include "engine/datafiles/file_descriptor.h"
#include "engine/datafiles/find_file.h"

namespace fs = std::filesystem;

RawRecordFile::RawRecordFile(const fs::path& dir, std::string_view name, size_t recordSize,
                             std::optional<size_t> maxRecords)
    : name_(name), recordSize_(recordSize) {
  auto path = FindFileNoCase(dir, name);
  if (!path) throw DataError(name_, -1, DataErrorKind::Missing);
  std::error_code ec;
  const auto size = fs::file_size(*path, ec);
  stream_.open(*path, std::ios::binary);
  if (ec || !stream_) throw DataError(name_, -1, DataErrorKind::Missing);
  // Whole records only: 20 bytes of 6-byte records count as 3.
  count_ = static_cast<size_t>(size / recordSize_);
  if (maxRecords && count_ > *maxRecords)
    throw DataError(name_, static_cast<int64_t>(count_), DataErrorKind::OutOfRange);
}

void RawRecordFile::Read(size_t first, size_t n, std::span<uint8_t> out) {
  // Subtracting keeps first + n from wrapping. The error names the first record not there: with 5
  // records, reading 4 from record 3 reports 5.
  if (first > count_ || n > count_ - first)
    throw DataError(name_, static_cast<int64_t>(first > count_ ? first : count_), DataErrorKind::Truncated);
  if (n == 0) return;
  // An earlier failed read leaves the stream's fail bit set, and every later seek and read would
  // fail with it.
  stream_.clear();
  stream_.seekg(static_cast<std::streamoff>(first * recordSize_));
  stream_.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(n * recordSize_));
  if (!stream_) throw DataError(name_, static_cast<int64_t>(first), DataErrorKind::Truncated);
}

namespace {

// An existing data file opened for writing in place, as named on disc; Missing when there is
// none in any letter case (a writer never makes a data file anew under a name of its own).
struct OpenDataFile {
  std::string DiscName;
  FileDescriptor File;
  off_t Size = 0;
};

OpenDataFile OpenForWriting(const fs::path& dir, std::string_view name) {
  const auto path = FindFileNoCase(dir, name);
  if (!path) throw DataError(std::string(name), -1, DataErrorKind::Missing, ENOENT);
  OpenDataFile open{path->filename().string(), FileDescriptor(::open(path->c_str(), O_RDWR | O_CLOEXEC))};
  struct stat status;
  if (!open.File.IsOpen() || ::fstat(open.File.Get(), &status) != 0)
    throw DataError(open.DiscName, -1, DataErrorKind::WriteFailed, errno);
  open.Size = status.st_size;
  return open;
}

// The bytes at offset, on the disk before the call returns; false (errno set) when they could
// not be written or kept.
bool WriteDurably(int fd, std::span<const uint8_t> bytes, off_t offset) {
  return WriteAllAt(fd, bytes, offset) && ::fsync(fd) == 0;
}

}  // namespace

void RewriteRawRecord(const fs::path& dir, std::string_view name, size_t n, std::span<const uint8_t> bytes) {
  OpenDataFile file = OpenForWriting(dir, name);
  // Compared as a count, so that no record number wraps the byte offset.
  if (n >= static_cast<size_t>(file.Size) / bytes.size())
    throw DataError(file.DiscName, static_cast<int64_t>(n), DataErrorKind::OutOfRange);
  const auto at = static_cast<off_t>(n * bytes.size());
  std::vector<uint8_t> old(bytes.size());
  if (!ReadAllAt(file.File.Get(), old, at))
    throw DataError(file.DiscName, static_cast<int64_t>(n), DataErrorKind::WriteFailed, errno);
  if (!WriteDurably(file.File.Get(), bytes, at)) {
    const int cause = errno;
    WriteAllAt(file.File.Get(), old, at);  // best effort: the record as it was, not half of each
    throw DataError(file.DiscName, static_cast<int64_t>(n), DataErrorKind::WriteFailed, cause);
  }
}

void AppendRawRecord(const fs::path& dir, std::string_view name, std::span<const uint8_t> bytes) {
  OpenDataFile file = OpenForWriting(dir, name);
  // A file whose size is not a whole number of records gets the new record at the next whole
  // record, where the readers will find it.
  const size_t count = static_cast<size_t>(file.Size) / bytes.size();
  const auto at = static_cast<off_t>(count * bytes.size());
  std::vector<uint8_t> tail(static_cast<size_t>(file.Size - at));
  if (!ReadAllAt(file.File.Get(), tail, at))
    throw DataError(file.DiscName, static_cast<int64_t>(count), DataErrorKind::WriteFailed, errno);
  if (!WriteDurably(file.File.Get(), bytes, at)) {
    // A full disk or a size limit can take part of the record: the file goes back to its old
    // length and bytes, so no reader ever finds a piece of a record after the last whole one.
    const int cause = errno;
    if (::ftruncate(file.File.Get(), file.Size) == 0) WriteAllAt(file.File.Get(), tail, at);
    throw DataError(file.DiscName, static_cast<int64_t>(count), DataErrorKind::WriteFailed, cause);
  }
}

void WriteRawFile(const fs::path& dir, std::string_view name, std::span<const uint8_t> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // Replaces the whole content, under the existing file's spelling if there is one.
  if (!WriteFileAtomically(PathForWriting(dir, name), text))
    throw DataError(std::string(name), -1, DataErrorKind::WriteFailed);
}
