#!/usr/bin/env bash
# Runs the demo tour headless with a built game: run-tour.sh EXE OUT_DIR [game options...].
# $TAMBLO_TOUR_SCRIPT replaces scripts/tour.script. Exits with the game's exit code.
set -euo pipefail
exe=$1
out=$2
shift 2
tour=${TAMBLO_TOUR_SCRIPT:-"$(dirname "$0")/tour.script"}
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# Only the pictures the tour names are replaced: the folder may be one the user keeps other
# files in. The game prints the tour as it will run, the toys' blocks filled in for its `tour`
# line, one step a line with nothing after a screenshot's name.
if ! "$exe" --print-script "$tour" > "$data/tour.script"; then
  echo "The tour does not load: $tour" >&2
  exit 2
fi
mapfile -t shots < <(sed -nE 's/^screenshot (.*)$/\1/p' "$data/tour.script")
for shot in "${shots[@]}"; do rm -f -- "$out/$shot"; done
# A fresh save each time, so every tour starts as a first launch; the tour turns the ads off
# itself. A fixed seed and a fixed local time (the desk phone shows the time) make two tours draw
# the same pictures; a --seed or --local-time among the options still wins, since the last value
# of an option is the one taken.
mkdir "$data/save"
status=0
"$exe" --headless --data-dir "$data/save" --script "$tour" --shots-dir "$out" --seed 1 --local-time 2026-12-31T09:41 "$@" || status=$?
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
