#pragma once
// Files of fixed-size records with no header: record n begins at n x record size and the count
// is the file size div the record size. Every read past the end, and every file whose count is
// beyond what the readers hold, throws DataError; nothing is ever read by casting memory.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/datafiles/data_error.h"
#include "engine/datafiles/record_limits.h"

class RawRecordFile {
 public:
  // Throws Missing when no such file (in any letter case), OutOfRange when it holds more than
  // maxRecords records.
  RawRecordFile(const std::filesystem::path& dir, std::string_view name, size_t recordSize,
                std::optional<size_t> maxRecords);
  size_t Count() const { return count_; }
  const std::string& Name() const { return name_; }
  // Reads records first .. first + n - 1 into out (n x record size bytes); Truncated when any
  // of them lies beyond the end of the file.
  void Read(size_t first, size_t n, std::span<uint8_t> out);

 private:
  std::string name_;
  size_t recordSize_;
  size_t count_ = 0;
  std::ifstream stream_;
};

template <class R>
class RecordFile {
 public:
  // maxRecords: the largest count the reader holds (ZOMA's limits by default; ZOMADOS applies
  // its own limits in each reader and opens files of any size).
  RecordFile(const std::filesystem::path& dir, std::string_view name,
             std::optional<size_t> maxRecords = MaxRecordsOf<R>())
      : raw_(dir, name, R::Size, maxRecords) {}
  size_t Count() const { return raw_.Count(); }
  const std::string& Name() const { return raw_.Name(); }

  R Read(size_t n) {
    uint8_t bytes[R::Size];
    raw_.Read(n, 1, bytes);
    return R::Decode(std::span<const uint8_t, R::Size>(bytes, R::Size));
  }
  // Up to k records from first on: fewer when the file ends sooner; Truncated when first itself
  // lies beyond the end.
  std::vector<R> ReadRun(size_t first, size_t k) {
    if (first >= Count()) throw DataError(raw_.Name(), static_cast<int64_t>(first), DataErrorKind::Truncated);
    return ReadExactly(first, std::min(k, Count() - first));
  }
  // Exactly n records from first on, Truncated when the file ends sooner.
  std::vector<R> ReadExactly(size_t first, size_t n) {
    std::vector<uint8_t> bytes(n * R::Size);
    raw_.Read(first, n, bytes);
    std::vector<R> records;
    records.reserve(n);
    for (size_t i = 0; i < n; ++i)
      records.push_back(R::Decode(std::span<const uint8_t, R::Size>(bytes.data() + i * R::Size, R::Size)));
    return records;
  }
  std::vector<R> ReadAll() { return ReadExactly(0, Count()); }

 private:
  RawRecordFile raw_;
};

template <class R>
std::vector<R> ReadRecordFile(const std::filesystem::path& dir, std::string_view name) {
  return RecordFile<R>(dir, name).ReadAll();
}

// Writers. The file is found without regard to case. A rewritten or appended record goes into
// the existing file only (Missing when there is none: no file is made under a name of its own)
// and is on the disk when the call returns; a failed write puts back the record, or the file's
// old length, as they were. Whole-file writes go through a temporary file renamed into place, so
// a failed write leaves the old file as it was. WriteFailed on any failure, naming the file as
// it is named on disc and the system's error; OutOfRange when a rewritten record lies beyond the
// end.
void RewriteRawRecord(const std::filesystem::path& dir, std::string_view name, size_t n,
                      std::span<const uint8_t> bytes);
void AppendRawRecord(const std::filesystem::path& dir, std::string_view name, std::span<const uint8_t> bytes);
void WriteRawFile(const std::filesystem::path& dir, std::string_view name, std::span<const uint8_t> bytes);

template <class R>
void RewriteRecord(const std::filesystem::path& dir, std::string_view name, size_t n, const R& record) {
  uint8_t bytes[R::Size];
  record.Encode(std::span<uint8_t, R::Size>(bytes, R::Size));
  RewriteRawRecord(dir, name, n, bytes);
}

template <class R>
void AppendRecord(const std::filesystem::path& dir, std::string_view name, const R& record) {
  uint8_t bytes[R::Size];
  record.Encode(std::span<uint8_t, R::Size>(bytes, R::Size));
  AppendRawRecord(dir, name, bytes);
}

template <class R>
std::vector<uint8_t> EncodeRecords(std::span<const R> records) {
  std::vector<uint8_t> bytes(records.size() * R::Size);
  for (size_t i = 0; i < records.size(); ++i)
    records[i].Encode(std::span<uint8_t, R::Size>(bytes.data() + i * R::Size, R::Size));
  return bytes;
}

template <class R>
void WriteRecordFile(const std::filesystem::path& dir, std::string_view name, std::span<const R> records) {
  WriteRawFile(dir, name, EncodeRecords(records));
}
template <class R>
void WriteRecordFile(const std::filesystem::path& dir, std::string_view name, const std::vector<R>& records) {
  WriteRecordFile<R>(dir, name, std::span<const R>(records));
}
