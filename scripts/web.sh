#!/usr/bin/env bash
# Builds the game for the browser into build/web/ (index.html, index.js, index.wasm, index.data, manifest,
# icons): installs the toolchain, builds the libraries from Debian's sources once into build/web-deps/
# (reused by later runs), then the game. Serve build/web/ over http to play it.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
scripts/install-web-deps.sh
source scripts/web/emscripten-env.sh

deps_start=$SECONDS
scripts/web/build-deps.sh build/web-deps
prefix="$root/build/web-deps/prefix"
echo "web: libraries took $(( SECONDS - deps_start )) s"

game_start=$SECONDS
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
emcmake cmake -S . -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" >build/web-configure.log \
  || { cat build/web-configure.log; exit 1; }
cmake --build build/web-build -j "${VELMORA_JOBS:-4}"
mkdir -p build/web
for f in index.html index.js index.wasm index.data manifest.webmanifest icon.svg icon-192.png icon-512.png; do
  cp build/web-build/app/$f build/web/
done
echo "web: game took $(( SECONDS - game_start )) s; the page is in build/web/"
