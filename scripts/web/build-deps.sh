#!/usr/bin/env bash
# Builds the browser build's libraries from Debian's source packages into a static WebAssembly prefix:
# scripts/web/build-deps.sh CACHE_DIR. Each library leaves a stamp; a second run builds only what is
# missing. SDL2 (slow: its configure checks run one by one) and the libraries that need it go in one
# lane, the rest in another beside it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cache="$(realpath -m "$1")"
src="$cache/src" work="$cache/work" prefix="$cache/prefix" stamps="$cache/stamps" logs="$cache/logs"
jobs="${VELMORA_WEB_DEP_JOBS:-6}"
lane_jobs=$(( jobs > 2 ? jobs / 2 : 1 ))
mkdir -p "$work" "$prefix" "$stamps" "$logs"
source "$here/emscripten-env.sh"

"$here/fetch-sources.sh" "$src" libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype box2d sqlite3 \
  libsodium fmtlib nlohmann-json3 cli11

cmake_lib() {  # cmake_lib NAME SOURCE_DIR [cmake options...]
  local name="$1" dir="$2"; shift 2
  rm -rf "$work/$name"
  emcmake cmake -S "$dir" -B "$work/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@"
  cmake --build "$work/$name" -j "$lane_jobs"
  cmake --install "$work/$name"
}

build_sdl2() {
  cmake_lib sdl2 "$src/libsdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF
}
build_sdl2_image() {
  cmake_lib sdl2_image "$src/libsdl2-image" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF
}
build_freetype() {
  cmake_lib freetype "$src/freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}
build_sdl2_ttf() {
  cmake_lib sdl2_ttf "$src/libsdl2-ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
}
build_sdl2_mixer() {
  cmake_lib sdl2_mixer "$src/libsdl2-mixer" -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_FLAC_LIBFLAC=OFF -DSDL2MIXER_FLAC_DRFLAC=ON \
    -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF
}
build_box2d() {
  cmake_lib box2d "$src/box2d" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}
build_fmt() {
  cmake_lib fmt "$src/fmtlib" -DFMT_TEST=OFF -DFMT_DOC=OFF
}
build_nlohmann_json() {
  cmake_lib nlohmann_json "$src/nlohmann-json3" -DJSON_BuildTests=OFF
}
build_cli11() {
  cmake_lib cli11 "$src/cli11" -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF -DCLI11_BUILD_DOCS=OFF
}
build_sqlite3() {
  # The Debian tree has no amalgamation: the native tools make sqlite3.c, emcc compiles it.
  local dir="$work/sqlite3"
  rm -rf "$dir" && mkdir -p "$dir" && cd "$dir"
  (unset CC CXX; "$src/sqlite3/configure" --disable-tcl >/dev/null && make -j "$lane_jobs" sqlite3.c)
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c sqlite3.c -o sqlite3.o
  emar rcs libsqlite3.a sqlite3.o
  mkdir -p "$prefix/lib/pkgconfig" "$prefix/include"
  cp libsqlite3.a "$prefix/lib/" && cp sqlite3.h "$prefix/include/"
}
build_libsodium() {
  # The flags of its own emscripten build script: no threads, no assembly, no stack protector.
  local dir="$work/libsodium"
  rm -rf "$dir" && cp -a "$src/libsodium" "$dir" && cd "$dir"
  autoreconf -fi >/dev/null 2>&1
  emconfigure ./configure --prefix="$prefix" --disable-shared --without-pthreads --disable-ssp --disable-asm \
    --disable-pie CFLAGS="-O2" >/dev/null
  emmake make -j "$lane_jobs" >/dev/null
  emmake make install >/dev/null
}

# step NAME: builds one library unless its stamp is there; its output goes to a log.
step() {
  local name="$1"
  [ -f "$stamps/$name" ] && return 0
  local start=$SECONDS
  if ! ( "build_$name" ) >"$logs/$name.log" 2>&1; then
    echo "web: building $name failed; see $logs/$name.log" >&2
    tail -20 "$logs/$name.log" >&2
    return 1
  fi
  echo "web: built $name in $(( SECONDS - start )) s"
  touch "$stamps/$name"
}

other_lane() {
  step freetype && step box2d && step sqlite3 && step libsodium && step fmt && step nlohmann_json && step cli11
}
sdl_lane() {
  step sdl2 && step sdl2_image || return 1
  # SDL2_ttf needs FreeType, from the other lane.
  while [ ! -f "$stamps/freetype" ]; do
    kill -0 "$other" 2>/dev/null || return 1
    sleep 2
  done
  step sdl2_ttf && step sdl2_mixer
}

start=$SECONDS
other_lane & other=$!
sdl_lane & sdl=$!
status=0
wait $other || status=1
wait $sdl || status=1
[ $status -eq 0 ] || exit 1
"$here/patch-configs.sh" "$prefix"
echo "web: libraries ready in $prefix ($(( SECONDS - start )) s)"
