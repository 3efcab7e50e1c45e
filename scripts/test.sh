#!/usr/bin/env bash
# Fuzzes the region loading for a minute, then builds everything and runs every test, in the
# release build and in the sanitizer build (so the test summary is what the run ends with).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)

# The fuzz build runs the loading fuzz target for 60 s on a copy of the committed seed corpus
# (the fuzzer adds what it finds to its corpus directory, so never the committed one). A crash,
# a sanitizer report, a leak or a timeout fails the script, and the input that did it is kept
# in build/fuzz/artifacts. Inputs may grow to 16 KB, past the loaders' runs of 1000 points.
echo "== fuzz build"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
echo "== fuzz run"
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp tests/fuzz/corpus/* "$corpus"/
mkdir -p build/fuzz/artifacts
build/fuzz/bin/load_regions_fuzz -max_total_time=60 -max_len=16384 -timeout=10 -print_final_stats=1 \
  -artifact_prefix=build/fuzz/artifacts/ "$corpus"

for preset in release asan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs"
done

