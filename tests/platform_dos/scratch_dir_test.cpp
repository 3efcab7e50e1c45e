// The private scratch directory of the run.
#include "platform/dos/scratch_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <system_error>

namespace {

// Both directories end their lives with the inner block, so the last check sees what their
// destructors leave. The file written into the first one proves that a directory with content goes
// too.
TEST(ScratchDir, IsPrivateUniqueAndRemovedWithItsFiles) {
  std::filesystem::path kept;
  {
    ScratchDir one, two;
    EXPECT_NE(one.Path(), two.Path());
    struct stat info;
    ASSERT_EQ(stat(one.Path().c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask drops the file type bits; 0700 then leaves group and others no access.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    kept = one.Path();
    std::ofstream(one.File("temp.hlp")) << "pixels";
    EXPECT_EQ(one.File("temp2.hlp").parent_path(), one.Path());
  }
  EXPECT_FALSE(std::filesystem::exists(kept));
}

TEST(ScratchDir, TakesOnlyPlainFileNames) {
  ScratchDir dir;
  for (const char* name : {"", ".", "..", "../temp.hlp", "a/b", "/etc/passwd"})
    EXPECT_THROW(dir.File(name), std::invalid_argument) << name;
}

TEST(ScratchDir, TheRunsDirectoryStaysForTheRun) {
  EXPECT_EQ(&RunScratchDir(), &RunScratchDir());
  EXPECT_TRUE(std::filesystem::is_directory(RunScratchDir().Path()));
}

TEST(ScratchDir, NoUsableParentIsASystemErrorAndTheNextParentIsTried) {
  ScratchDir holder;
  const std::filesystem::path notADir = holder.File("plain-file");
  std::ofstream(notADir) << "x";
  EXPECT_THROW(ScratchDir({notADir, "/nonexistent-zomados-parent"}), std::system_error);
  // The plain file comes first again, so success depends on going on to the second parent.
  // Declared after holder, this directory is removed before its parent is.
  const ScratchDir second({notADir, holder.Path()});
  EXPECT_EQ(second.Path().parent_path(), holder.Path());
}

}  // namespace
