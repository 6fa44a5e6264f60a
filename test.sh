#!/usr/bin/env bash
# Installs what is missing, configures, builds and runs every test. Exits non-zero on any failure.
# ./test.sh --sanitize runs the suite, the demo tour and the fuzz targets under ASan and UBSan
# instead (scripts/sanitize.sh). Other arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--sanitize" ]; then
  shift
  exec ./scripts/sanitize.sh "$@"
fi
./scripts/install-deps.sh
BUILD_DIR=${TAMBLO_BUILD_DIR:-build}
# TAMBLO_JOBS caps the build and test jobs (default: every core), for machines short of memory.
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAMBLO_WERROR=ON -DTAMBLO_TESTS=ON >/dev/null
cmake --build "$BUILD_DIR" --parallel "${TAMBLO_JOBS:-$(nproc)}"
export SDL_AUDIODRIVER=dummy
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "${TAMBLO_JOBS:-$(nproc)}" "$@"
