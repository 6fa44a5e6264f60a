#!/usr/bin/env bash
# Installs what is missing, builds and starts the game. Without a display it runs the demo tour
# headless and writes screenshots.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
BUILD_DIR=${TAMBLO_BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" --parallel "${TAMBLO_JOBS:-$(nproc)}" --target tamblo
exe="$BUILD_DIR/app/tamblo"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$exe" "$@"
fi
out="${TAMBLO_SHOTS_DIR:-out/tour}"
mkdir -p "$out"
echo "No display: running the demo tour headless; screenshots go to $out/"
# A fresh save each time, so every tour starts as a first launch; no ads cover the screenshots.
rm -rf "$out/data"
rm -f "$out"/*.png
"$exe" --headless --ads off --data-dir "$out/data" --script scripts/tour.script --shots-dir "$out" "$@"
echo "Screenshots in $(cd "$out" && pwd):"
ls -1 "$out"/*.png 2>/dev/null || echo "  (none written)"
