// The printer port: readiness by the bell, raw bytes to a file, and the failures that must not
// stop or hang the program.
#include "platform/dos/printer_port.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <vector>

#include "tests/fixtures/file_bytes.h"
#include "tests/fixtures/temp_dir.h"

namespace {

TEST(PrinterPort, NoSettingMeansNotReady) {
  PrinterPort none(std::nullopt);
  EXPECT_FALSE(none.Ready());
  EXPECT_FALSE(none.WriteByte(0x0D));
  PrinterPort empty(std::filesystem::path{});
  EXPECT_FALSE(empty.Ready());
  unsetenv(PrinterPathVariable);
  EXPECT_FALSE(PrinterPort::FromEnvironment().Ready());
}

TEST(PrinterPort, BytesReachTheFileUnchangedAfterTheBell) {
  TempDir dir;
  const auto file = dir / "printer.out";
  setenv(PrinterPathVariable, file.c_str(), 1);
  {
    PrinterPort port = PrinterPort::FromEnvironment();
    ASSERT_TRUE(port.IsOpen());
    EXPECT_TRUE(port.Ready());
    const std::vector<uint8_t> band = {0x1B, 0x4B, 0xE0, 0x01, 0x00, 0xFF, 0x0A, 0x0D, 0x1A, 0x0C};
    EXPECT_TRUE(port.Write(band));
  }
  unsetenv(PrinterPathVariable);
  EXPECT_EQ(ReadBytes(file), (std::vector<uint8_t>{0x07, 0x1B, 0x4B, 0xE0, 0x01, 0x00, 0xFF, 0x0A, 0x0D, 0x1A, 0x0C}));
  PrinterPort again(file);  // appends: the earlier output stays
  EXPECT_TRUE(again.Ready());
  EXPECT_EQ(ReadBytes(file).size(), 12u);
}

TEST(PrinterPort, APathThatCannotBeOpenedIsNotReady) {
  TempDir dir;
  EXPECT_FALSE(PrinterPort(dir / "missing-dir/printer.out").Ready());
  EXPECT_FALSE(PrinterPort(dir.Path()).Ready());  // a directory
  EXPECT_FALSE(PrinterPort("/dev/zoma-no-such-printer").Ready());
  EXPECT_FALSE(std::filesystem::exists("/dev/zoma-no-such-printer"));  // devices are never created
}

TEST(PrinterPort, APrinterThatComesLaterIsFoundByTheNextBell) {
  TempDir dir;
  PrinterPort port(dir / "spool/printer.out");
  EXPECT_FALSE(port.Ready());
  std::filesystem::create_directory(dir / "spool");
  EXPECT_TRUE(port.Ready());
  EXPECT_EQ(ReadBytes(dir / "spool/printer.out"), std::vector<uint8_t>{0x07});
}

TEST(PrinterPort, APipeWithoutReaderFailsWithoutHangingOrKillingTheProgram) {
  TempDir dir;
  const auto fifo = dir / "printer.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(PrinterPort(fifo).Ready());  // no reader: the open fails at once

  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  PrinterPort port(fifo);
  EXPECT_TRUE(port.Ready());
  ::close(reader);
  EXPECT_FALSE(port.WriteByte(0x0C));  // EPIPE, and no SIGPIPE
}

// A printer that holds its channel open and takes nothing: a FIFO with a reader that never
// reads.
class SilentPrinter {
 public:
  SilentPrinter() {
    EXPECT_EQ(mkfifo(Path().c_str(), 0600), 0);
    reader_ = ::open(Path().c_str(), O_RDONLY | O_NONBLOCK);
    EXPECT_GE(reader_, 0);
  }
  ~SilentPrinter() {
    if (reader_ >= 0) ::close(reader_);
  }
  SilentPrinter(const SilentPrinter&) = delete;
  SilentPrinter& operator=(const SilentPrinter&) = delete;
  std::filesystem::path Path() const { return dir_ / "printer.fifo"; }

 private:
  TempDir dir_;
  int reader_ = -1;
};

const std::vector<uint8_t> Page(1 << 20, 0x55);  // far more than a pipe holds

// The pipe fills, and the write gives up at the time-out, handing over to the waiting hook
// meanwhile; a hook that throws ends the wait at once.
TEST(PrinterPort, APrinterThatTakesNothingFailsAtTheTimeOutAndTheHookCanEndTheWait) {
  SilentPrinter silent;
  PrinterPort port(silent.Path(), std::chrono::milliseconds(200));
  int waits = 0;
  port.WhileWaiting([&] { ++waits; });
  EXPECT_TRUE(port.Ready());
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(port.Write(Page));
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_GE(took, std::chrono::milliseconds(200));
  EXPECT_LT(took, std::chrono::seconds(5));
  EXPECT_GE(waits, 2);

  PrinterPort patient(silent.Path());  // the usual time-out: only the hook ends this wait
  patient.WhileWaiting([] { throw std::runtime_error("the window was closed"); });
  EXPECT_THROW(patient.Write(Page), std::runtime_error);
}

TEST(PrinterPort, TheTimeOutComesFromTheEnvironmentWhenItIsANumberOfSeconds) {
  SilentPrinter silent;
  setenv(PrinterPathVariable, silent.Path().c_str(), 1);
  setenv(PrinterTimeoutVariable, "0,1", 1);  // a decimal comma as well as a point
  PrinterPort port = PrinterPort::FromEnvironment();
  unsetenv(PrinterPathVariable);
  unsetenv(PrinterTimeoutVariable);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(port.Write(Page));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
