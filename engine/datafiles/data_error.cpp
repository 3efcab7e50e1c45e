/*
 * Composes the exception's message at construction from the same values it keeps as fields, so a
 * handler can show the text or act on the parts.
 */
#include "engine/datafiles/data_error.h"

#include <system_error>

const char* DataErrorKindName(DataErrorKind kind) {
  switch (kind) {
    case DataErrorKind::Missing: return "missing";
    case DataErrorKind::Truncated: return "truncated";
    case DataErrorKind::OutOfRange: return "out of range";
    case DataErrorKind::WriteFailed: return "write failed";
  }
  return "?";
}

static std::string Describe(const std::string& file, int64_t record, DataErrorKind kind, int systemError) {
  std::string text = file + ": " + DataErrorKindName(kind);
  // Record 0 is a real record, so only negative numbers leave this part out.
  if (record >= 0) text += " at record " + std::to_string(record);
  if (systemError != 0) text += " (" + std::generic_category().message(systemError) + ")";
  return text;
}

// The base class is initialised first, so Describe reads file before the move empties it.
DataError::DataError(std::string file, int64_t record, DataErrorKind kind, int systemError)
    : std::runtime_error(Describe(file, record, kind, systemError)),
      File(std::move(file)),
      Record(record),
      Kind(kind),
      SystemError(systemError) {}
