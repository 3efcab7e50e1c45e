#!/usr/bin/env bash
# Checks the sources' formatting, fuzzes the region loading for a minute, then builds everything
# and runs every test, in the release build and in the sanitizer build (so the test summary is
# what the run ends with).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)

# Every source file as the committed .clang-format lays it out.
echo "== formatting"
find app bench dos engine mapview platform tests tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format --dry-run -Werror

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
# ZOMADOS' crossing files with a route across regions, for 30 s from an empty corpus (crossing
# records are 7 bytes and links 5: the fuzzer finds their shapes by itself).
crossing_corpus=$(mktemp -d)
trap 'rm -rf "$corpus" "$crossing_corpus"' EXIT
build/fuzz/bin/dos_crossings_fuzz -max_total_time=30 -max_len=2048 -timeout=10 -print_final_stats=1 \
  -artifact_prefix=build/fuzz/artifacts/ "$crossing_corpus"

# ZOMA's users have a decimal comma: every test runs under the C locale and again under
# Hungarian, compiled here into the build tree so no system locale needs to be set up.
comma_locale=build/locale
mkdir -p "$comma_locale"
[ -d "$comma_locale/hu_HU.UTF-8" ] || localedef -i hu_HU -f UTF-8 "$comma_locale/hu_HU.UTF-8"

for preset in release asan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests under hu_HU.UTF-8"
  LOCPATH="$PWD/$comma_locale" LANG=hu_HU.UTF-8 LC_ALL=hu_HU.UTF-8 ctest --preset "$preset" -j "$jobs"
  echo "== $preset tests under C"
  LANG=C LC_ALL=C ctest --preset "$preset" -j "$jobs"
done

