// Whole-file writes: the old file or the new one, never a part; links followed to their
// target; nothing but a regular file replaced.
#include "engine/datafiles/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/fixtures/file_bytes.h"
#include "tests/fixtures/file_size_limit.h"
#include "tests/fixtures/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file, so a comparison with the result also notices a wrong length.
std::string Text(const fs::path& file) {
  const auto bytes = ReadBytes(file);
  return {bytes.begin(), bytes.end()};
}
// Prepares files without the function under test, so a fault there cannot hide in the setup.
void Put(const fs::path& file, const std::string& text) { WriteBytes(file, {text.begin(), text.end()}); }

// Sorted, because a directory iterator gives no fixed order. Comparing the full list is how the
// tests notice a temporary file left behind.
std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(WriteFileAtomically, ReplacesTheWholeFileOrLeavesItAsItWas) {
  TempDir dir;
  const fs::path file = dir / "zoma.cfg";
  EXPECT_TRUE(WriteFileAtomically(file, "new file"));
  EXPECT_EQ(Text(file), "new file");

  // The mode is narrowed to owner only before the second write. A replacement made as a new file
  // would otherwise come with its own default mode, so the check below shows that the old one is
  // carried over.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(WriteFileAtomically(file, "replaced"));
  EXPECT_EQ(Text(file), "replaced");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"zoma.cfg"}));

  // 4000 bytes against a limit of 1000 make the write fail partway. The earlier text must survive
  // and the unfinished copy must be gone.
  const std::string longText(4000, 'x');
  EXPECT_EQ(RunWithFileSizeLimit(1000, [&] { return WriteFileAtomically(file, longText); }), false);
  EXPECT_EQ(Text(file), "replaced");
  EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"zoma.cfg"}));
}

// What another program is writing beside the target, under any name it may have chosen, is
// neither removed nor renamed into place, nor does it stop this write.
TEST(WriteFileAtomically, AnotherWritersTemporaryFileIsLeftAlone) {
  TempDir dir;
  const fs::path file = dir / "zoma.ini";
  Put(file, "old");
  // Both a file and a folder take names that a temporary file might well use, so the write has to
  // find a free name rather than rely on a fixed one.
  Put(dir / "zoma.ini.tmp", "another program's half");
  fs::create_directory(dir / "zoma.ini.tmp.d");
  EXPECT_TRUE(WriteFileAtomically(file, "new"));
  EXPECT_EQ(Text(file), "new");
  EXPECT_EQ(Text(dir / "zoma.ini.tmp"), "another program's half");
  EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"zoma.ini", "zoma.ini.tmp", "zoma.ini.tmp.d"}));
}

// Two programs closing at once in one folder: every save of both succeeds, and a reader between
// them always finds one of the two texts whole.
TEST(WriteFileAtomically, TwoProgramsSavingOneFileAtOnceBothSucceed) {
  TempDir dir;
  const fs::path file = dir / "zoma.ini";
  // The texts differ in letter and length, so a cut, empty or mixed file equals neither of them.
  const std::string texts[2] = {std::string(3000, 'a'), std::string(5000, 'b')};
  Put(file, texts[0]);
  constexpr int Saves = 300;
  pid_t writers[2];
  for (int w = 0; w < 2; ++w) {
    writers[w] = ::fork();
    ASSERT_GE(writers[w], 0);
    if (writers[w] == 0) {
      // The child reports only through its exit code. It leaves with _exit, which skips
      // destructors and the rest of the test run, so TempDir is not torn down twice.
      int failures = 0;
      for (int i = 0; i < Saves; ++i) failures += WriteFileAtomically(file, texts[w]) ? 0 : 1;
      ::_exit(failures == 0 ? 0 : 1);
    }
  }
  // Part reads are counted instead of asserted, so that the loop cannot return before both
  // children have been waited for.
  int partReads = 0;
  for (int i = 0; i < 2000; ++i) {
    const std::string seen = Text(file);
    if (seen != texts[0] && seen != texts[1]) ++partReads;
  }
  for (const pid_t writer : writers) {
    int status = -1;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save of one program failed";
  }
  EXPECT_EQ(partReads, 0);
  EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"zoma.ini"}));
}

TEST(WriteFileAtomically, ALinkIsFollowedToTheFileItNamesAndStaysALink) {
  TempDir dir;
  fs::create_directory(dir / "store");
  Put(dir / "store" / "real.ini", "old");
  // The chain is zoma.ini to store/middle.ini to store/real.ini. The second link holds a bare
  // name, which is found only if it is resolved against store and not against the folder of the
  // first link.
  fs::create_symlink("real.ini", dir / "store" / "middle.ini");  // relative to its own folder
  fs::create_symlink(dir / "store" / "middle.ini", dir / "zoma.ini");
  EXPECT_TRUE(WriteFileAtomically(dir / "zoma.ini", "new"));
  EXPECT_TRUE(fs::is_symlink(dir / "zoma.ini"));
  EXPECT_TRUE(fs::is_symlink(dir / "store" / "middle.ini"));
  EXPECT_EQ(Text(dir / "store" / "real.ini"), "new");
  EXPECT_EQ(Names(dir / "store"), (std::vector<std::string>{"middle.ini", "real.ini"}));

  // The link's target does not exist yet. The write creates it in store and leaves the link in
  // place.
  fs::create_symlink("store/later.ini", dir / "dangling.ini");
  EXPECT_TRUE(WriteFileAtomically(dir / "dangling.ini", "made"));
  EXPECT_TRUE(fs::is_symlink(dir / "dangling.ini"));
  EXPECT_EQ(Text(dir / "store" / "later.ini"), "made");

  // A link to itself never reaches a file, so the write has to give up and report failure instead
  // of following it forever.
  fs::create_symlink("loop.ini", dir / "loop.ini");
  EXPECT_FALSE(WriteFileAtomically(dir / "loop.ini", "never"));
  EXPECT_TRUE(fs::is_symlink(dir / "loop.ini"));
}

TEST(WriteFileAtomically, OnlyARegularFileIsReplaced) {
  TempDir dir;
  fs::create_directory(dir / "folder.ini");
  // Opening a pipe for writing normally blocks until someone reads it, so a write that failed to
  // look at the file type first could hang here. link.ini shows that the type that counts is that
  // of the link's target.
  ASSERT_EQ(::mkfifo((dir / "pipe.ini").c_str(), 0600), 0);
  fs::create_symlink(dir / "pipe.ini", dir / "link.ini");
  for (const char* name : {"folder.ini", "pipe.ini", "link.ini"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(WriteFileAtomically(dir / name, "never"));
  }
  EXPECT_TRUE(fs::is_directory(dir / "folder.ini"));
  EXPECT_TRUE(fs::is_fifo(dir / "pipe.ini"));
  EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"folder.ini", "link.ini", "pipe.ini"}));
  // A missing parent folder makes the write fail.
  EXPECT_FALSE(WriteFileAtomically(dir / "missing" / "zoma.ini", "never"));
}

}  // namespace
