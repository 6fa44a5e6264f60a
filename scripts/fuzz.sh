#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) and runs each for a while. Each run
# starts from the committed seeds in fuzz/corpus/<reader>/ and keeps what it finds new in the
# build folder; a crash leaves its input in $BUILD_DIR/findings/ and fails the script.
#   TAMBLO_FUZZ_SECONDS   seconds per target (default 15)
#   TAMBLO_FUZZ_BUILD_DIR build folder (default build-fuzz)
# Arguments name the targets to run (default: all), e.g. scripts/fuzz.sh fuzz_script_parser.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --sanitize
BUILD_DIR=${TAMBLO_FUZZ_BUILD_DIR:-build-fuzz}
SECONDS_EACH=${TAMBLO_FUZZ_SECONDS:-15}
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(fuzz_script_parser fuzz_build_settings fuzz_data_player fuzz_remote_document)
fi

CC=clang-14 CXX=clang++-14 cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAMBLO_FUZZ=ON -DTAMBLO_SANITIZE=address,undefined -DTAMBLO_TESTS=OFF -DTAMBLO_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target "${targets[@]}"

# shellcheck source=/dev/null
source "$BUILD_DIR/sanitizer-env.sh"
export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-$(command -v llvm-symbolizer-14 || true)}
mkdir -p "$BUILD_DIR/findings"
status=0
for target in "${targets[@]}"; do
  reader=${target#fuzz_}
  work="$BUILD_DIR/corpus/$reader"
  mkdir -p "$work"
  echo "== $target: ${SECONDS_EACH}s"
  if ! "$BUILD_DIR/fuzz/$target" -max_total_time="$SECONDS_EACH" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$BUILD_DIR/findings/$reader-" "$work" "fuzz/corpus/$reader" \
      >"$BUILD_DIR/findings/$reader.log" 2>&1; then
    echo "$target found a fault; its report is in $BUILD_DIR/findings/$reader.log:" >&2
    grep -E "ERROR|runtime error|broken promise|SUMMARY|Test unit written" "$BUILD_DIR/findings/$reader.log" >&2 || true
    status=1
    continue
  fi
  grep -E "stat::number_of_executed_units|stat::average_exec_per_sec|stat::new_units_added" \
    "$BUILD_DIR/findings/$reader.log" | sed 's/^/   /'
done
exit $status
