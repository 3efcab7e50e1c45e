// zomados on the sample data with a printer that holds its channel open and reads nothing (a
// FIFO whose reader sleeps): the route list's print gives up at the printer's time-out with the
// failure note and the run goes on; SIGTERM while the print waits ends the run, settings saved.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/dos/png_file.h"
#include "tests/dos/sample_run.h"
#include "tests/fixtures/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// F3 on the introduction (German), the map, a route Pozsony - Constanta, F8 in its list and
// Enter on the request for paper: the print starts.
constexpr const char* ToThePrint =
    "key F3\nkey Space\nwait\nkey Enter\nwait\ntype pozsony\nkey Enter\nwait\ntype constan\nkey Enter\nwait\n"
    "key F8\nwait\nkey Enter\n";

// The red pixels of the note box in the middle of an indexed dump.
int RedInTheNoteBox(const PngRgb& png) {
  int red = 0;
  for (int y = 229; y <= 249; ++y)
    for (int x = 169; x <= 469; ++x) {
      const uint8_t* p = &png.Rgb[(static_cast<size_t>(y) * png.Width + static_cast<size_t>(x)) * 3];
      if (p[0] == 0xAA && p[1] == 0 && p[2] == 0) ++red;
    }
  return red;
}

class ZomadosPrinter : public ::testing::Test {
 protected:
  void SetUp() override {
    CopySampleData(Dir.Path());
    std::ofstream(Dir / "zoma3.ini", std::ios::binary) << "2111111";
    fs::create_directory(Dir / "dumps");
    ASSERT_EQ(mkfifo((Dir / "lp.fifo").c_str(), 0600), 0);
    reader_ = ::open((Dir / "lp.fifo").c_str(), O_RDONLY | O_NONBLOCK);  // held open, never read
    ASSERT_GE(reader_, 0);
  }
  void TearDown() override {
    if (reader_ >= 0) ::close(reader_);
  }
  // Bytes waiting in the printer's pipe.
  int Waiting() const {
    int bytes = 0;
    return ::ioctl(reader_, FIONREAD, &bytes) == 0 ? bytes : 0;
  }
  // Starts zomados in the directory with the script; the environment names the printer.
  pid_t Start(const std::string& script, const char* timeout) {
    std::ofstream(Dir / "script.txt") << script;
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (::chdir(Dir.Path().c_str()) != 0) ::_exit(127);
      ::setenv("ZOMADOS_SCRIPT", "script.txt", 1);
      ::setenv("ZOMADOS_DUMPS", "dumps", 1);
      ::setenv("ZOMADOS_PRINTER", "lp.fifo", 1);
      if (timeout)
        ::setenv("ZOMADOS_PRINTER_TIMEOUT", timeout, 1);
      else
        ::unsetenv("ZOMADOS_PRINTER_TIMEOUT");
      const int out = ::open("out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int err = ::open("err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
      ::dup2(out, 1);
      ::dup2(err, 2);
      ::execl(ZOMADOS_EXECUTABLE, "zomados", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    return pid;
  }
  // The exit code, or -1 when the program has not ended within the time.
  static int Finish(pid_t pid, std::chrono::seconds within) {
    const auto end = std::chrono::steady_clock::now() + within;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > end) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
  }

  TempDir Dir;

 private:
  int reader_ = -1;
};

TEST_F(ZomadosPrinter, APrinterThatTakesNothingFailsAtItsTimeOutAndTheRunGoesOn) {
  // The waits cover the polls of the wait for the printer; the note's key takes the rest.
  const pid_t pid =
      Start(std::string(ToThePrint) + "wait 1000\ndump failed.png\nkey Enter\nwait\nkey Esc\nwait\nkey Esc\n", "0.3");
  EXPECT_EQ(Finish(pid, std::chrono::seconds(30)), 0) << ReadFile(Dir / "err.txt");
  EXPECT_GT(Waiting(), 0) << "the print had begun";
  const auto failed = ReadPngRgb(Dir / "dumps" / "failed.png");
  ASSERT_TRUE(failed.has_value());
  EXPECT_GT(RedInTheNoteBox(*failed), 100) << "the failure note";
  EXPECT_EQ(ReadFile(Dir / "zoma3.ini"), "3111111");
}

TEST_F(ZomadosPrinter, SigtermWhileThePrinterKeepsTheProgramWaitingEndsTheRunWithTheSettingsSaved) {
  // The usual time-out: long enough that only the signal ends the wait. The script waits on
  // (each wait for the printer polls the display) and would end the run unsaved if used up.
  const pid_t pid = Start(std::string(ToThePrint) + "wait 100000000\n", nullptr);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  int before = -1;
  for (;;) {  // until the pipe stops filling: the printer keeps the program waiting
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const int now = Waiting();
    if ((now > 0 && now == before) || std::chrono::steady_clock::now() > end) break;
    before = now;
  }
  ASSERT_GT(Waiting(), 0);
  ::kill(pid, SIGTERM);
  EXPECT_EQ(Finish(pid, std::chrono::seconds(10)), 0) << ReadFile(Dir / "err.txt");
  EXPECT_EQ(ReadFile(Dir / "zoma3.ini"), "3111111");
}

}  // namespace
