#!/usr/bin/env bash
# Starts the desktop game, or the headless demo where there is no display to open a window on.
set -euo pipefail
exe=$1
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  echo "No display found: running the headless demo (zstreet sim) instead."
  # A scratch data folder keeps the demo from touching the player's saved progress.
  data=$(mktemp -d)
  trap 'rm -rf "$data"' EXIT
  status=0
  "$exe" sim --data-dir "$data" --level 1 --seconds 20 \
    --script "$(dirname "$0")/../content/scripts/demo.txt" --trace - || status=$?
  if [ "$status" -eq 2 ]; then
    echo "The demo level cannot be started in this build: running a plain demo instead."
    "$exe" sim --data-dir "$data" --seconds 10 --trace -
    exit $?
  fi
  exit "$status"
fi
exec "$exe"
