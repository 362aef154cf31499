#include "engine/render/TextureCache.h"

namespace engine {

TextureCache::~TextureCache() { Clear(); }

TextureHandle TextureCache::Resolve(const Texture& texture, int level, const ColorShift* shift) {
    if (texture.kind() != Texture::Kind::Svg) level = 0;
    uint64_t paint = shift ? shift->Key() : 0;
    Key key{texture.uid(), texture.version(), level, paint};
    auto it = entries.find(key);
    if (it != entries.end()) {
        it->second.lastUsed = frame;
        return it->second.handle;
    }
    Bitmap pixels = texture.PixelsAt(level);
    if (pixels.empty()) return 0;
    if (paint) ApplyColorShift(pixels, *shift);
    TextureHandle handle = device.CreateTexture(pixels);
    entries[key] = {handle, frame};
    return handle;
}

void TextureCache::EndFrame() {
    ++frame;
    std::erase_if(entries, [&](auto& e) {
        if (frame - e.second.lastUsed <= uint64_t(keepFrames)) return false;
        if (e.second.handle) device.DestroyTexture(e.second.handle);
        return true;
    });
}

void TextureCache::Clear() {
    for (auto& [key, entry] : entries)
        if (entry.handle) device.DestroyTexture(entry.handle);
    entries.clear();
}

}  // namespace engine
