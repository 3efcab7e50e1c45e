#pragma once
// The printer port: a byte sink on a path named by the installation (ZOMADOS_PRINTER: a device
// such as /dev/usb/lp0, or a file, written in append mode). Bytes reach it unchanged. With no
// path, or one that cannot be opened, the printer is not ready and every write fails. A path
// under /dev is never created; a file elsewhere is. A channel that could not be opened is tried
// again by the next readiness test, so a printer switched on later is found.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

inline constexpr const char* PrinterPathVariable = "ZOMADOS_PRINTER";

class PrinterPort {
 public:
  explicit PrinterPort(std::optional<std::filesystem::path> path);
  // The path from ZOMADOS_PRINTER; no printer when it is unset or empty.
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

 private:
  void Open();

  std::optional<std::filesystem::path> path_;
  int fd_ = -1;
};
