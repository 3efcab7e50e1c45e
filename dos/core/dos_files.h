#pragma once
// ZOMADOS' access to the data files: record files found in the current directory without
// regard to case, of any size (the program's own limits are applied by each reader), every
// failure a DosRunError of the operation.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "dos/core/dos_run_error.h"
#include "engine/datafiles/record_file.h"

template <class R>
class DosRecordFile {
 public:
  DosRecordFile(const std::filesystem::path& dir, std::string_view name)
      : file_(DosFileOperation(name, [&] { return RecordFile<R>(dir, name, std::nullopt); })) {}
  size_t Count() const { return file_.Count(); }
  const std::string& Name() const { return file_.Name(); }

  R Read(size_t n) {
    return DosFileOperation(file_.Name(), [&] { return file_.Read(n); });
  }
  // Up to k records from first on, fewer when the file ends sooner; ReadFailed when first lies
  // beyond the end.
  std::vector<R> ReadRun(size_t first, size_t k) {
    return DosFileOperation(file_.Name(), [&] { return file_.ReadRun(first, k); });
  }

 private:
  RecordFile<R> file_;
};

// The number of records of a file: its size div the record size.
template <class R>
size_t DosRecordCount(const std::filesystem::path& dir, std::string_view name) {
  return DosRecordFile<R>(dir, name).Count();
}
