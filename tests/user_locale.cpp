// ZOMA's engine runs inside a Qt program, which takes the user's locale for the C library at
// start (setlocale(LC_ALL, "")). The engine's own test programs do the same, so a run under a
// decimal-comma locale sees what a user's ZOMA sees.
#include <clocale>

namespace {

[[maybe_unused]] const bool UserLocaleTaken = std::setlocale(LC_ALL, "") != nullptr;

}  // namespace
