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
  // record is the record number the failure concerns, or -1 for the file as a whole;
  // systemError the errno of the system call that failed, 0 when the data themselves are at
  // fault (a short file, a count out of range).
  DataError(std::string file, int64_t record, DataErrorKind kind, int systemError = 0);

  std::string File;
  int64_t Record;
  DataErrorKind Kind;
  int SystemError;
};
