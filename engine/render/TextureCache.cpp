/*
 * Keeps device textures for the drawings in use, keyed by texture, version, raster size and paint.
 * Resolve finds or makes the handle for a draw, and EndFrame advances the frame count and destroys
 * what has gone unused too long. An SVG whose size is changing is drawn from coarse levels, which
 * many sizes share, and gets pixels of its exact width once the size holds still. The destructor
 * destroys textures through the device, so the device must outlive the cache.
 */
#include "engine/render/TextureCache.h"

#include <cmath>

namespace engine {

TextureCache::~TextureCache() { Clear(); }

TextureCache::Key TextureCache::KeyFor(const Texture& texture, float rasterScale, uint64_t paint) {
    if (texture.kind() != Texture::Kind::Svg) return {texture.uid(), texture.version(), 0, 0, paint};
    const int level = texture.LevelFor(rasterScale);
    const Key byLevel{texture.uid(), texture.version(), level, 0, paint};
    const float w = float(texture.width()) * rasterScale, h = float(texture.height()) * rasterScale;
    // Written as a negation so that a NaN scale also falls back to the level.
    if (!(w >= 1 && h >= 1) || std::max(w, h) > float(Texture::MaxTextureSize)) return byLevel;
    const int width = int(std::lround(w));
    // A drawing not seen lately counts as settled at once, so a still picture is sharp from its
    // first frame.
    auto [it, first] = drawn.try_emplace(texture.uid() * 1000003u ^ paint, Drawn{width, frame, frame, true});
    Drawn& d = it->second;
    d.lastUsed = frame;
    // A new width restarts the wait. At 100 pixels wide and scale 1.3, level 1 gives 141 pixels
    // meanwhile, and settling gives 130.
    if (d.width != width) d = {width, frame, frame, false};
    if (!d.settled && frame - d.since >= uint64_t(kSettleFrames)) d.settled = true;
    return d.settled ? Key{texture.uid(), texture.version(), 0, width, paint} : byLevel;
}

TextureHandle TextureCache::Resolve(const Texture& texture, float rasterScale, const ColorShift* shift) {
    uint64_t paint = shift ? shift->Key() : 0;
    Key key = KeyFor(texture, rasterScale, paint);
    auto it = entries.find(key);
    if (it != entries.end()) {
        it->second.lastUsed = frame;
        return it->second.handle;
    }
    TextureHandle handle = 0;
    if (texture.kind() == Texture::Kind::Pixels && !paint) {
        handle = device.CreateTexture(texture.image());  // no copy of the pixels
    } else {
        Bitmap pixels = key.width ? texture.PixelsAtWidth(key.width) : texture.PixelsAt(key.level);
        // Nothing is stored on failure, so the next draw tries again.
        if (pixels.empty()) return 0;
        // Recolours this local bitmap; the texture keeps its own pixels for other paints.
        if (paint) ApplyColorShift(pixels, *shift);
        handle = device.CreateTexture(pixels);
    }
    entries[key] = {handle, frame};
    return handle;
}

void TextureCache::EndFrame() {
    ++frame;
    std::erase_if(entries, [&](auto& e) {
        // With keepFrames at 2, an entry last used in frame 10 survives frames 11 and 12 and goes
        // when the count reaches 13.
        if (frame - e.second.lastUsed <= uint64_t(keepFrames)) return false;
        if (e.second.handle) device.DestroyTexture(e.second.handle);
        return true;
    });
    std::erase_if(drawn, [&](auto& d) { return frame - d.second.lastUsed > uint64_t(keepFrames); });
}

void TextureCache::Clear() {
    for (auto& [key, entry] : entries)
        if (entry.handle) device.DestroyTexture(entry.handle);
    entries.clear();
    drawn.clear();
}

}  // namespace engine
