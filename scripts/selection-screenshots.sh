#!/usr/bin/env bash
# Builds, then plays garage -> game mode -> road map -> level 1 won -> road map with its stars -> map pages
# -> a map bought -> the achievements with the map task's coins collected -> the daily bonus in the garage (a
# fuel booster bought and used on the way), headless by a fixed script, and saves a picture of each screen;
# fails when a step's check fails.
#   scripts/selection-screenshots.sh [OUTPUT_DIR]   (default build/screenshots/selection)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots/selection}"
scripts/build.sh release
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
build/release/app/selection_pictures "$out"
