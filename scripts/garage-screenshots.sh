#!/usr/bin/env bash
# Builds, then plays the loading screen, the garage and drives headless by a fixed script and saves pictures:
# three cars in three paints and a locked one, the driver's editor, an endless run on each map, and a crash
# with the driver thrown; fails when a screen does not open.
#   scripts/garage-screenshots.sh [OUTPUT_DIR]   (default build/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots}"
scripts/build.sh release
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
build/release/app/garage_pictures "$out"
