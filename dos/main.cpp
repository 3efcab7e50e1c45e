// zomados: runs in the directory of its data set, as the DOS program did (scripts/run-zomados.sh
// starts it in build/release/bin, where the build writes the sample data and the texts).
#include <iostream>

#include "dos/program.h"
#include "platform/dos/sdl_run_display.h"

int main() {
  return RunZomados(
      ".", [] { return MakeRunDisplay(); }, std::cout, std::cerr);
}
