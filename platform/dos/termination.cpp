/*
 * Points two signals at one handler and later restores the saved actions; the handler does no more
 * than set the atomic flag that TerminationRequested reads.
 */
#include "platform/dos/termination.h"

#include <signal.h>

#include <array>
#include <atomic>

namespace {

constexpr std::array<int, 2> EndingSignals = {SIGTERM, SIGINT};

std::atomic<bool> requested{false};
std::array<struct sigaction, EndingSignals.size()> earlier{};

extern "C" void NoteTermination(int) { requested.store(true); }

}  // namespace

TerminationSignals::TerminationSignals() {
  // Cleared before the handlers go in, so a signal arriving during installation is not lost.
  requested.store(false);
  struct sigaction action {};
  action.sa_handler = NoteTermination;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a wait for the printer wakes at once
  for (size_t k = 0; k < EndingSignals.size(); ++k) sigaction(EndingSignals[k], &action, &earlier[k]);
}

TerminationSignals::~TerminationSignals() {
  for (size_t k = 0; k < EndingSignals.size(); ++k) sigaction(EndingSignals[k], &earlier[k], nullptr);
}

bool TerminationRequested() { return requested.load(); }
