#!/usr/bin/env bash
# The sanitize path (./test.sh --sanitize): the whole suite and the headless demo tour built with
# g++ under AddressSanitizer and UndefinedBehaviorSanitizer, then a short run of every fuzz target
# (scripts/fuzz.sh). Any report fails it. Arguments go to ctest.
#   TAMBLO_SANITIZE_BUILD_DIR  build folder (default build-sanitize)
#   TAMBLO_FUZZ_SECONDS        seconds per fuzz target (default 15)
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --sanitize
BUILD_DIR=${TAMBLO_SANITIZE_BUILD_DIR:-build-sanitize}
# Line tables (-g1) are all the reports need, and keep the build under half the size.
CC=${CC:-gcc} CXX=${CXX:-g++} cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DTAMBLO_WERROR=ON -DTAMBLO_TESTS=ON -DTAMBLO_BENCH=OFF -DTAMBLO_SANITIZE=address,undefined >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)"

# shellcheck source=/dev/null
source "$BUILD_DIR/sanitizer-env.sh"
export SDL_AUDIODRIVER=dummy
echo "== the suite under ASan and UBSan"
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)" "$@"

echo "== the demo tour under ASan and UBSan"
# As ./play.sh runs it on a machine without a display.
./scripts/run-tour.sh "$BUILD_DIR/app/tamblo" "$BUILD_DIR/tour"

echo "== the fuzz targets"
./scripts/fuzz.sh
