#pragma once
// A write past the process's file-size limit (ulimit -f) sends SIGXFSZ, which ends the program
// before it can report anything or save the rest. Ignored, the write fails with EFBIG and the
// writer reports it like a full disk.
void IgnoreFileSizeLimitSignal();
