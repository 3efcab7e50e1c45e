/*
 * Sets SIGXFSZ to ignored for the whole process.
 */
#include "engine/datafiles/file_size_signal.h"

#include <csignal>

void IgnoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }
