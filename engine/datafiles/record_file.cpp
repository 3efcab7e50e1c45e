/*
 * Reads and writes files of fixed-size records as raw bytes, a record's offset being its number
 * times its size. RawRecordFile counts the records once, on opening, and checks each Read against
 * that count, so later appends stay out of its reach. The free functions keep no state and look
 * the path up anew on each call.
 */
#include "engine/datafiles/record_file.h"

#include <system_error>

#include "engine/datafiles/atomic_file.h"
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

void RewriteRawRecord(const fs::path& dir, std::string_view name, size_t n, std::span<const uint8_t> bytes) {
  auto path = FindFileNoCase(dir, name);
  if (!path) throw DataError(std::string(name), -1, DataErrorKind::Missing);
  std::error_code ec;
  const auto size = fs::file_size(*path, ec);
  // Compared as a count, so that no record number wraps the byte offset.
  if (ec || n >= size / bytes.size())
    throw DataError(std::string(name), static_cast<int64_t>(n), DataErrorKind::OutOfRange);
  // Opening with in as well as out keeps the other records; out alone would empty the file. A
  // failed open shows up in the check after the flush.
  std::fstream file(*path, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(static_cast<std::streamoff>(n * bytes.size()));
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.flush();
  if (!file) throw DataError(std::string(name), static_cast<int64_t>(n), DataErrorKind::WriteFailed);
}

void AppendRawRecord(const fs::path& dir, std::string_view name, std::span<const uint8_t> bytes) {
  const fs::path path = PathForWriting(dir, name);
  // A file whose size is not a whole number of records gets the new record at the next whole
  // record, where the readers will find it.
  std::error_code ec;
  // A missing file counts as empty and is created by the append below.
  size_t size = fs::exists(path, ec) ? static_cast<size_t>(fs::file_size(path, ec)) : 0;
  if (ec) throw DataError(std::string(name), -1, DataErrorKind::WriteFailed);
  const size_t count = size / bytes.size();
  // With 6-byte records a 20-byte file is cut to 18, and the new record becomes number 3.
  if (count * bytes.size() != size) fs::resize_file(path, count * bytes.size(), ec);
  // A failed cut must not be followed by a record written out of step with the others.
  if (ec) throw DataError(std::string(name), static_cast<int64_t>(count), DataErrorKind::WriteFailed);
  std::ofstream file(path, std::ios::binary | std::ios::app);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.flush();
  if (!file) throw DataError(std::string(name), static_cast<int64_t>(count), DataErrorKind::WriteFailed);
}

void WriteRawFile(const fs::path& dir, std::string_view name, std::span<const uint8_t> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // Replaces the whole content, under the existing file's spelling if there is one.
  if (!WriteFileAtomically(PathForWriting(dir, name), text))
    throw DataError(std::string(name), -1, DataErrorKind::WriteFailed);
}
