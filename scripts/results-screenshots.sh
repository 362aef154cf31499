#!/usr/bin/env bash
# Builds, then plays level 3 lost, continued after a rewarded video, won, restarted and left through pause,
# then an endless run over the photo finish, headless by a fixed script, and saves a picture of every
# pop-up on the way, on a phone and in a desktop window; fails when a step's check fails.
#   scripts/results-screenshots.sh [OUTPUT_DIR]   (default build/screenshots/results)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots/results}"
scripts/build.sh release
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
build/release/app/results_pictures "$out/phone"
build/release/app/results_pictures "$out/desktop" 1280 720
