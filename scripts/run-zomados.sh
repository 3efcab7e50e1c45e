#!/usr/bin/env bash
# Starts ZOMADOS on the sample data. Builds the release preset first (the packages it needs
# are installed on the first build), then runs build/release/bin/zomados in its own directory,
# where the build writes the data set, the texts and a first "zoma3.ini": ZOMADOS finds its
# files in the current directory, as the DOS program did.
#   ZOMADOS_SCALE=1..8     window scale (default 2)
#   ZOMADOS_FULLSCREEN=1   the whole screen
set -euo pipefail
cd "$(dirname "$0")/.."

if [ ! -f build/release/CMakeCache.txt ]; then
  bash scripts/install-deps.sh
  cmake --preset release >/dev/null
fi
cmake --build --preset release --target zomados sampledata -j "$(nproc)"
cd build/release/bin
exec ./zomados "$@"
