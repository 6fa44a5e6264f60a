#!/usr/bin/env bash
# Runs the demo tour headless with a built game: run-tour.sh EXE OUT_DIR [game options...].
# $TAMBLO_TOUR_SCRIPT replaces scripts/tour.script. Exits with the game's exit code.
set -euo pipefail
exe=$1
out=$2
shift 2
tour=${TAMBLO_TOUR_SCRIPT:-"$(dirname "$0")/tour.script"}
mkdir -p "$out"
# Only the pictures the tour names are replaced: the folder may be one the user keeps other
# files in. A step's argument is the rest of its line, up to a comment.
mapfile -t shots < <(sed -nE 's/^[[:space:]]*screenshot[[:space:]]+([^#]*[^#[:space:]])[[:space:]]*(#.*)?$/\1/ip' "$tour")
for shot in "${shots[@]}"; do rm -f -- "$out/$shot"; done
# A fresh save each time, so every tour starts as a first launch; the tour turns the ads off
# itself. A fixed seed makes two tours draw the same pictures; a --seed among the options still
# wins, since the last value of an option is the one taken.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
status=0
"$exe" --headless --data-dir "$data" --script "$tour" --shots-dir "$out" --seed 1 "$@" || status=$?
echo "Screenshots in $(cd "$out" && pwd):"
written=0
for shot in "${shots[@]}"; do
  if [ -f "$out/$shot" ]; then
    echo "  $shot"
    written=$((written + 1))
  fi
done
[ "$written" -gt 0 ] || echo "  (none written)"
exit "$status"
