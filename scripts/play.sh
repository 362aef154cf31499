#!/usr/bin/env bash
# Installs what is missing, builds, and plays: a window where there is a display, otherwise a
# headless autoplay run that prints what happened and writes a screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh release
game=build/release/app/velmora
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$game" "$@"
fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
exec "$game" --headless --autoplay --frames 3600 --seed 1 --screenshot build/velmora-headless.png "$@"
