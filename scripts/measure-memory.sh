#!/usr/bin/env bash
# Builds the game and runs the headless demo tour (fresh save, seeded) on llvmpipe and on the null
# renderer, a bare boot, and a bare GL context (tamblo_bare_floor), printing each run's peak
# resident memory (VmHWM) and wall time, and the tour's peak over the bare context's. Figures, not
# a pass or fail: the tour's peak on llvmpipe moves with the driver, a software rasteriser whose
# libraries, compiler and buffers count toward the process; the null renderer's is the game's own.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
BUILD_DIR=${TAMBLO_BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" --parallel "${TAMBLO_JOBS:-$(nproc)}" --target tamblo tamblo_bare_floor >/dev/null
exe="$BUILD_DIR/app/tamblo"
floor="$BUILD_DIR/bench/tamblo_bare_floor"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs a command and prints "<label>: peak <MB> MB, <s> s"; the peak in KB is left in $peak.
sample() {
  local label=$1
  shift
  local start end
  peak=0
  start=$(date +%s.%N)
  "$@" >"$work/$label.log" 2>&1 &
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

# The game with a fresh data folder and the given arguments (exec, so the sampled process is the
# game's own).
game() {
  rm -rf "$work/data"
  exec "$exe" --headless --data-dir "$work/data" "$@"
}

sample bare-context "$floor" --hold 0.5
bare=$peak
sample boot game --ads off --frames 120
sample tour game --script scripts/tour.script --shots-dir "$work/shots" --seed 1
tour=$peak
# The null renderer draws nothing to take a picture of: the tour without its screenshot steps.
"$exe" --print-script scripts/tour.script | grep -v '^screenshot ' >"$work/no-shots.script"
SDL_VIDEODRIVER=dummy sample tour-null-renderer game --script "$work/no-shots.script" --seed 1
awk -v t="$tour" -v b="$bare" 'BEGIN { printf "tour over bare context: %.2fx\n", t / b }'
