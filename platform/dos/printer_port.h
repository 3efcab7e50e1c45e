#pragma once
// The printer port: a byte sink on a path named by the installation (ZOMADOS_PRINTER: a device
// such as /dev/usb/lp0, or a file, written in append mode). Bytes reach it unchanged. With no
// path, or one that cannot be opened, the printer is not ready and every write fails. A path
// under /dev is never created; a file elsewhere is. A channel that could not be opened is tried
// again by the next readiness test, so a printer switched on later is found.
//
// A printer that takes no byte for the time-out has failed, as one that reports an error: the
// write gives up. The time-out is a printer's usual 45 seconds, or ZOMADOS_PRINTER_TIMEOUT in
// seconds (a fraction after a point or a comma). While it waits the port calls its waiting hook
// every few hundredths of a second, so that the program can keep its window alive and be ended;
// the hook may throw, which abandons the write.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>

inline constexpr const char* PrinterPathVariable = "ZOMADOS_PRINTER";
inline constexpr const char* PrinterTimeoutVariable = "ZOMADOS_PRINTER_TIMEOUT";
inline constexpr std::chrono::milliseconds DefaultPrinterTimeout{45000};

class PrinterPort {
 public:
  explicit PrinterPort(std::optional<std::filesystem::path> path,
                       std::chrono::milliseconds timeout = DefaultPrinterTimeout);
  // The path from ZOMADOS_PRINTER (no printer when it is unset or empty) and the time-out from
  // ZOMADOS_PRINTER_TIMEOUT (the default when it is unset or not a number of seconds above 0).
  static PrinterPort FromEnvironment();
  ~PrinterPort();
  PrinterPort(PrinterPort&& other) noexcept;
  PrinterPort& operator=(PrinterPort&&) = delete;
  PrinterPort(const PrinterPort&) = delete;
  PrinterPort& operator=(const PrinterPort&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  // Sends a bell (07): true when the write reports no error.
  bool Ready();
  // All the bytes or false. A reader of a pipe that went away is a failed write, not a signal.
  bool Write(std::span<const uint8_t> bytes);
  bool WriteByte(uint8_t byte) { return Write(std::span<const uint8_t>(&byte, 1)); }
  void WhileWaiting(std::function<void()> hook) { whileWaiting_ = std::move(hook); }

 private:
  void Open();
  // Until the channel takes bytes again (true) or the time-out from the last byte taken ends.
  bool WaitUntilWritable(std::chrono::steady_clock::time_point lastProgress);

  std::optional<std::filesystem::path> path_;
  std::chrono::milliseconds timeout_;
  std::function<void()> whileWaiting_;
  int fd_ = -1;
};
