/*
 * Turns data-file failures into run-time errors, and those into the message and exit code the
 * program ends with. AsDosRunError picks the code, and Description supplies the wording for both
 * what() and DosRunErrorMessage.
 */
#include "dos/core/dos_run_error.h"

namespace {

const char* Description(DosRunErrorCode code) {
  switch (code) {
    case DosRunErrorCode::FileNotFound: return "file not found";
    case DosRunErrorCode::ReadFailed: return "disk read error";
    case DosRunErrorCode::WriteFailed: return "disk write error";
    case DosRunErrorCode::HeapOverflow: return "heap overflow";
  }
  return "run-time error";
}

}  // namespace

// The base is built before File, so the name is still intact for the message when File takes it
// over by move.
DosRunError::DosRunError(DosRunErrorCode code, std::string file)
    : std::runtime_error(std::string(Description(code)) + ": " + file), Code(code), File(std::move(file)) {}

std::string DosRunErrorMessage(const DosRunError& error) {
  return "Run-time error " + std::to_string(static_cast<int>(error.Code)) + ": " + Description(error.Code) + ": " +
         error.File;
}

int DosRunErrorExitCode(const DosRunError& error) { return static_cast<int>(error.Code); }

DosRunError AsDosRunError(const DataError& error) {
  switch (error.Kind) {
    case DataErrorKind::Missing: return DosRunError(DosRunErrorCode::FileNotFound, error.File);
    case DataErrorKind::WriteFailed: return DosRunError(DosRunErrorCode::WriteFailed, error.File);
    // Both kinds leave the switch and become ReadFailed, exit code 100.
    case DataErrorKind::Truncated:
    case DataErrorKind::OutOfRange: break;
  }
  return DosRunError(DosRunErrorCode::ReadFailed, error.File);
}
