#!/usr/bin/env bash
# Installs the Debian packages the build needs (those that are missing), builds ZOMA in the
# release preset together with the sample data set written beside it, and starts
# build/release/bin/zoma on that data. Parameters are passed on to ZOMA (the first one may be
# the maintenance access word, see README.md).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target zoma sampledata -j "$(nproc)"
exec build/release/bin/zoma "$@"
