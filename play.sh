#!/usr/bin/env bash
# Installs what is missing, builds and starts the game. Without a display it runs the demo tour
# headless and writes screenshots.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
BUILD_DIR=${TAMBLO_BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target tamblo
exe="$BUILD_DIR/app/tamblo"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$exe" "$@"
fi
out="${TAMBLO_SHOTS_DIR:-out/tour}"
echo "No display: running the demo tour headless; screenshots go to $out/"
exec ./scripts/run-tour.sh "$exe" "$out" "$@"
