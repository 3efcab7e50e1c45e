#pragma once
// Whole-file writes that never leave a half-written file behind.
//
// The bytes go to a temporary file beside the target (its name plus a part unique to this write
// and ".tmp"), which is renamed over the target only once every byte is written and the file is
// closed. On any failure the old file stays as it was, the temporary file is removed and the
// result is false; no partial file is ever left under either name. Another write's temporary
// file is never touched, so two programs saving the same file at once both succeed, and a
// reader sees the one file or the other, whole.
//
// When the target is a symbolic link, the link's final target is the file replaced (the
// temporary file lies beside it), so the link stays a link. A target that exists but is not a
// regular file (a directory, a device, a pipe) is refused. A replaced file keeps its permission
// bits, and its new contents reach the disk before the rename, so that a crash leaves the old
// or the new file, never an empty one.
#include <filesystem>
#include <string_view>

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
