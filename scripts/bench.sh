#!/usr/bin/env bash
# Builds the benchmarks with release flags in build-bench/ and runs each of them, printing the
# console table and writing one JSON file per benchmark into build-bench/results/.
# Arguments go to every benchmark, e.g.  scripts/bench.sh --benchmark_filter=Prefs
# Exits non-zero when a benchmark fails to build or to run; the others still run.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
./scripts/install-deps.sh

BUILD_DIR="$ROOT/build-bench"
RESULTS_DIR="$BUILD_DIR/results"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAMBLO_TESTS=OFF -DTAMBLO_BENCH=ON \
  -DTAMBLO_WERROR=OFF >/dev/null

# Benchmark executables are the targets named bench_<what> (or <what>_bench).
mapfile -t targets < <(ninja -C "$BUILD_DIR" -t targets all \
  | sed -n 's/^\([A-Za-z0-9_]*\): phony$/\1/p' | grep -v '^cmake_' | grep -E '^bench_|_bench$' | sort -u)
if [ ${#targets[@]} -eq 0 ]; then
  echo "No benchmark targets found." >&2
  exit 1
fi

status=0
# Keep going past a benchmark that does not build, so one broken module does not hide the rest.
if ! ninja -C "$BUILD_DIR" -k 0 "${targets[@]}"; then
  status=1
fi

mkdir -p "$RESULTS_DIR"
for target in "${targets[@]}"; do
  exe=$(find "$BUILD_DIR" -type f -name "$target" -perm -u+x -print -quit)
  if [ -z "$exe" ]; then
    echo "== $target: not built" >&2
    status=1
    continue
  fi
  echo "== $target"
  # Run from the build folder, so benchmarks that write files do it on a real disk.
  if ! (cd "$BUILD_DIR" && "$exe" --benchmark_format=console \
        --benchmark_out="$RESULTS_DIR/$target.json" --benchmark_out_format=json "$@"); then
    echo "== $target: failed" >&2
    status=1
  fi
done
echo "JSON results in $RESULTS_DIR"
exit $status
