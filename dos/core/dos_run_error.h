#pragma once
// ZOMADOS tests every file operation at once; a failure ends the program with a run-time error:
// a message naming the error and the file, and the error's code as the exit code. The program
// body catches DosRunError, closes the graphics mode, writes DosRunErrorMessage to standard
// error and exits with Code. Nothing that reaches this error has been written half-way.
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/datafiles/data_error.h"

// Exit codes of the run-time errors, the classic numbers of the DOS run time.
enum class DosRunErrorCode : int {
  FileNotFound = 2,   // a file to open does not exist (in any letter case)
  ReadFailed = 100,   // a read or seek beyond the end of a file, or a short read
  WriteFailed = 101,  // a file could not be written or replaced
  HeapOverflow = 203  // memory exhausted while building a graph
};

class DosRunError : public std::runtime_error {
 public:
  DosRunError(DosRunErrorCode code, std::string file);

  DosRunErrorCode Code;
  std::string File;  // as the program names it, e.g. "e_utak.dat"
};

// "Run-time error 2: file not found: e_utak.dat"
std::string DosRunErrorMessage(const DosRunError& error);
int DosRunErrorExitCode(const DosRunError& error);

// The run-time error of a failed data-file operation.
DosRunError AsDosRunError(const DataError& error);

// Runs one file operation; a DataError (or memory exhaustion) becomes the run-time error.
template <class Operation>
auto DosFileOperation(std::string_view file, Operation&& operation) -> decltype(operation()) {
  try {
    return operation();
  } catch (const DataError& error) {
    throw AsDosRunError(error);
  } catch (const std::bad_alloc&) {
    throw DosRunError(DosRunErrorCode::HeapOverflow, std::string(file));
  }
}
