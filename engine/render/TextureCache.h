#pragma once
// Device textures made from Texture assets, dropped when not drawn for a while. A vector drawing is
// rasterised once at the size it is drawn; one whose drawn size keeps changing (a tween, a pulse) is drawn
// from raster levels meanwhile, and again at its own size once that has held for a while. Recolouring
// happens here, once per paint.
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

#include <unordered_map>

namespace engine {

class TextureCache {
public:
    explicit TextureCache(RenderDevice& device) : device(device) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // rasterScale: device pixels per natural pixel of the texture.
    TextureHandle Resolve(const Texture& texture, float rasterScale, const ColorShift* shift);
    void EndFrame();  // ages entries; frees those unused for `keepFrames` frames
    void Clear();
    size_t Size() const { return entries.size(); }
    int keepFrames = 300;
    static constexpr int kSettleFrames = 30;  // a changing size held this long is rasterised as it is

private:
    struct Key {
        uint64_t uid;
        uint32_t version;
        int level;  // raster level, or
        int width;  // the drawn width in pixels (0: a level)
        uint64_t paint;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<uint64_t>()(k.uid * 1000003u ^ k.version * 7919u ^ uint64_t(k.level + 64) * 31u ^
                                         uint64_t(k.width) * 131071u ^ k.paint);
        }
    };
    struct Entry {
        TextureHandle handle;
        uint64_t lastUsed;
    };
    // The width a drawing was last drawn at, and since when.
    struct Drawn {
        int width;
        uint64_t since, lastUsed;
        bool settled;
    };
    Key KeyFor(const Texture& texture, float rasterScale, uint64_t paint);

    RenderDevice& device;
    std::unordered_map<Key, Entry, KeyHash> entries;
    std::unordered_map<uint64_t, Drawn> drawn;  // by texture uid and paint
    uint64_t frame = 0;
};

}  // namespace engine
