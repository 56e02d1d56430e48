#!/usr/bin/env bash
# Starts the desktop game, or the headless demo where there is no display to open a window on.
set -euo pipefail
exe=$1
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  echo "No display found: running the headless demo (zstreet sim) instead."
  exec "$exe" sim --level 1 --seconds 20 --script "$(dirname "$0")/../content/scripts/demo.txt" --trace -
fi
exec "$exe"
