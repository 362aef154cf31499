#!/usr/bin/env bash
# Builds, then shows the small pop-ups in the garage headless, portrait (a phone) and landscape (a desktop
# window), and saves a picture of each; fails when one does not open.
#   scripts/popup-screenshots.sh [OUTPUT_DIR]   (default build/screenshots/popups)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots/popups}"
scripts/build.sh release
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
build/release/app/popup_pictures "$out/portrait"
build/release/app/popup_pictures "$out/desktop" 1280 720
