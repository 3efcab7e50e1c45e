#pragma once
// ZOMADOS' access to the data files: record files found in the current directory without
// regard to case, of any size (the program's own limits are applied by each reader), every
// failure a DosRunError of the operation.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "dos/dos_run_error.h"
#include "engine/datafiles/record_file.h"

template <class R>
class DosRecordFile {
 public:
  DosRecordFile(const std::filesystem::path& dir, std::string_view name)
      : raw_(DosFileOperation(name, [&] { return RawRecordFile(dir, name, R::Size, std::nullopt); })) {}
  size_t Count() const { return raw_.Count(); }
  const std::string& Name() const { return raw_.Name(); }

  R Read(size_t n) {
    return DosFileOperation(raw_.Name(), [&] {
      uint8_t bytes[R::Size];
      raw_.Read(n, 1, bytes);
      return R::Decode(std::span<const uint8_t, R::Size>(bytes, R::Size));
    });
  }
  // Up to k records from first on, fewer when the file ends sooner; ReadFailed when first lies
  // beyond the end.
  std::vector<R> ReadRun(size_t first, size_t k) {
    return DosFileOperation(raw_.Name(), [&] {
      if (first >= Count()) throw DataError(raw_.Name(), static_cast<int64_t>(first), DataErrorKind::Truncated);
      const size_t n = std::min(k, Count() - first);
      std::vector<uint8_t> bytes(n * R::Size);
      raw_.Read(first, n, bytes);
      std::vector<R> records;
      records.reserve(n);
      for (size_t i = 0; i < n; ++i)
        records.push_back(R::Decode(std::span<const uint8_t, R::Size>(bytes.data() + i * R::Size, R::Size)));
      return records;
    });
  }

 private:
  RawRecordFile raw_;
};

// The number of records of a file: its size div the record size.
template <class R>
size_t DosRecordCount(const std::filesystem::path& dir, std::string_view name) {
  return DosRecordFile<R>(dir, name).Count();
}
