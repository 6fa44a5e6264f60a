#!/usr/bin/env bash
# Builds the game and runs the headless demo tour (fresh save, no ads) and a bare boot, printing
# each run's peak resident memory (VmHWM) and wall time. Figures, not a pass or fail: the tour's
# peak moves with the GL driver, which here is a software rasteriser whose generated code and
# libraries count toward the process.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
BUILD_DIR=${TAMBLO_BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target tamblo >/dev/null
exe="$BUILD_DIR/app/tamblo"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the game with the given arguments and prints "<label>: peak <MB> MB, <s> s".
measure() {
  local label=$1
  shift
  rm -rf "$work/data"
  local start end peak=0
  start=$(date +%s.%N)
  "$exe" --headless --ads off --data-dir "$work/data" "$@" >"$work/$label.log" 2>&1 &
  local pid=$!
  # VmHWM is the process's own high-water mark, so sampling only has to catch it before exit.
  while kill -0 "$pid" 2>/dev/null; do
    local hwm
    hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$hwm" ] && [ "$hwm" -gt "$peak" ] && peak=$hwm
    sleep 0.05
  done
  wait "$pid" || { echo "$label: the run failed, see its log:" >&2; tail -5 "$work/$label.log" >&2; return 1; }
  end=$(date +%s.%N)
  awk -v l="$label" -v p="$peak" -v s="$start" -v e="$end" 'BEGIN { printf "%s: peak %.1f MB, %.1f s\n", l, p / 1024, e - s }'
}

measure boot --frames 120
measure tour --script scripts/tour.script --shots-dir "$work/shots"
