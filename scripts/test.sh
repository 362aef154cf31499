#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh release
# No display: SDL uses its off-screen drivers, audio that cannot open stays silent.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
fi
ctest --preset release -j "$(nproc)"
# Fuzz targets: a short run of each loader of outside data (its own clang 16 build of what they need).
# VELMORA_FUZZ_SECONDS=0 skips this step; scripts/fuzz.sh with no arguments runs each for ten minutes.
fuzz_seconds="${VELMORA_FUZZ_SECONDS:-15}"
if [ "$fuzz_seconds" -gt 0 ]; then
  VELMORA_JOBS="${VELMORA_JOBS:-$(nproc)}" scripts/fuzz.sh "$fuzz_seconds"
fi
