#pragma once
// SIGTERM and SIGINT ask the run to end. Their handlers only note the request; the console's
// next poll (console.h) turns it into the end of input, so the program ends as when its window
// is closed, settings saved, whatever it was waiting for (a key, the mouse, a printer).
//
// A TerminationSignals object installs the handlers for its lifetime and puts back the ones it
// found; the request it notes is cleared when it is made.
class TerminationSignals {
 public:
  TerminationSignals();
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;
};

// A signal asked the run to end since the handlers were installed.
bool TerminationRequested();
