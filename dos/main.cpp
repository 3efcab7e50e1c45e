// zomados: runs in the directory of its data set, as the DOS program did (scripts/run-zomados.sh
// starts it in build/release/bin, where the build writes the sample data and the texts).
#include <iostream>

#include "dos/program.h"
#include "engine/datafiles/file_size_signal.h"
#include "platform/dos/sdl_run_display.h"

int main() {
  // Under a file-size limit a write of zoma3.ini or the printer file fails and is handled as any
  // failed write, instead of ending the run.
  IgnoreFileSizeLimitSignal();
  return RunZomados(
      ".", [] { return MakeRunDisplay(); }, std::cout, std::cerr);
}
