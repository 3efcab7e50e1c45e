#pragma once
#include <stdexcept>

// Raised when a table of the engine cannot be allocated.
class ENincsMemoria : public std::runtime_error {
 public:
  ENincsMemoria() : std::runtime_error("Not enought memory to run ZOMA!") {}
};
