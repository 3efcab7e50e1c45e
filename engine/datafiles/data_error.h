#pragma once
// The one error type for bad region data: a file that is missing, ends before a record that is
// read, or holds a number or count outside what the readers hold. Callers turn it into what the
// program does (fail the load, fall back to defaults, show a message).
#include <cstdint>
#include <stdexcept>
#include <string>

enum class DataErrorKind { Missing, Truncated, OutOfRange, WriteFailed };

const char* DataErrorKindName(DataErrorKind kind);

class DataError : public std::runtime_error {
 public:
  // record is the record number the failure concerns, or -1 for the file as a whole.
  DataError(std::string file, int64_t record, DataErrorKind kind);

  std::string File;
  int64_t Record;
  DataErrorKind Kind;
};
