#pragma once
// A private directory for the run's scratch files (the saved screen pixels), made with mkdtemp
// (mode 0700) under $TMPDIR or /tmp and removed with its contents when the object goes, so that
// no other program, nor a second copy of this one, can read, clobber or redirect the files.
#include <filesystem>
#include <string_view>

class ScratchDir {
 public:
  // Throws std::system_error when no directory can be made.
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // The path of a scratch file by its plain name ("temp.hlp"); std::invalid_argument for a name
  // that is empty or holds a directory part.
  std::filesystem::path File(std::string_view name) const;

 private:
  std::filesystem::path path_;
};

// The run's scratch directory: made at the first call, removed at exit.
ScratchDir& RunScratchDir();
