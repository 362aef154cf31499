// Image files through the real SDL codecs: SVG drawings (rasterised at their size and at a draw size) and
// PNG pictures. The first byte picks the kind.
// Seeds (first byte in hex, or - for none; globs from the repository, @samples: a short game run):
// seeds: 01 resources/**/*.svg tests/engine/render/data/*.svg
// seeds: 00 tests/engine/render/data/*.png @samples/frame.png
#include "engine/render/Texture.h"
#include "engine/sdl/Display.h"
#include "fuzz/FuzzSupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const bool installed = (setenv("SDL_VIDEODRIVER", "dummy", 0), engine::InstallSdlCodecs(), true);
    (void)installed;
    velmora_fuzz::FuzzWorld world;
    const bool svg = data[0] & 1;
    const std::filesystem::path file = world.Write(svg ? "Sprites/Fuzz.svg" : "Sprites/Fuzz.png", data + 1, size - 1);
    if (auto texture = engine::Texture::LoadFile(file); texture && svg) texture->PixelsAt(texture->LevelFor(0.5f));
    return 0;
}
