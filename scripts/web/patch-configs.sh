#!/usr/bin/env bash
# Fits the installed CMake configs of the SDL2 satellite libraries in PREFIX ($1) to how the game finds
# them: they define only "X::X-static" (the game links "X::X"), and SDL2_image's asks for libjpeg and
# libpng even when stb_image decodes both. Safe to run again.
set -euo pipefail
cmake_dir="$1/lib/cmake"
image="$cmake_dir/SDL2_image/SDL2_imageConfig.cmake"
sed -i -E 's/^if\(SDL2IMAGE_(JPG|PNG) AND NOT SDL2IMAGE_VENDORED/if(SDL2IMAGE_\1 AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED/' "$image"
for lib in SDL2_image SDL2_ttf SDL2_mixer; do
  config="$cmake_dir/$lib/${lib}Config.cmake"
  grep -q "velmora: plain target name" "$config" && continue
  cat >> "$config" <<CMAKE
# velmora: plain target name for the static library.
if(TARGET $lib::$lib-static AND NOT TARGET $lib::$lib)
  add_library($lib::$lib ALIAS $lib::$lib-static)
endif()
CMAKE
done
