#pragma once
// A private directory for the run's scratch files (the saved screen pixels), made with mkdtemp
// (mode 0700) under $TMPDIR or /tmp and removed with its contents when the object goes, so that
// no other program, nor a second copy of this one, can read, clobber or redirect the files.
#include <filesystem>
#include <string_view>
#include <vector>

class ScratchDir {
 public:
  // Under $TMPDIR (when absolute) or else /tmp. Throws std::system_error when no directory can
  // be made.
  ScratchDir();
  // Under the first of the parent directories where one can be made; std::system_error when
  // none takes it.
  explicit ScratchDir(const std::vector<std::filesystem::path>& parents);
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

// The run's scratch directory: made at the first call, removed at exit. When it cannot be made
// the call throws std::system_error and the next call tries again.
ScratchDir& RunScratchDir();
