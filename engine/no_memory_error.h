#pragma once
#include <stdexcept>

// The words for memory that runs out and for regions that do not load, at the start-up and
// after the settings; the same in every language.
inline constexpr const char* TxtNoMemory = "Not enought memory to run ZOMA!";

// Raised when a table of the engine cannot be allocated.
class ENincsMemoria : public std::runtime_error {
 public:
  ENincsMemoria() : std::runtime_error(TxtNoMemory) {}
};
