// Under a file-size limit (ulimit -f) a write past it fails and is reported; the program goes on.
#include "engine/datafiles/file_size_signal.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "engine/datafiles/crossing_record.h"
#include "engine/datafiles/record_file.h"
#include "tests/fixtures/point_numbers.h"
#include "tests/fixtures/temp_dir.h"

namespace {

TEST(FileSizeLimitSignal, AWritePastTheLimitFailsInsteadOfEndingTheProgram) {
  TempDir dir;
  WriteRecordFile(dir.Path(), "atkelok.dat", std::vector<CrossingRecord>{{1, 2, 3, 4, 0}});
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    IgnoreFileSizeLimitSignal();
    const rlimit limit{7, 7};  // the file may not grow
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
    try {
      AppendRecord(dir.Path(), "atkelok.dat", CrossingRecord{5, 6, 7, 8, 3});
    } catch (const DataError& e) {
      ::_exit(e.SystemError == EFBIG ? 0 : 1);
    }
    ::_exit(2);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(std::filesystem::file_size(dir / "atkelok.dat"), 7u);
}

}  // namespace
