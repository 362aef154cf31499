#pragma once
// Device textures made from Texture assets, one per (texture, raster level, paint, version), dropped when
// not drawn for a while. Recolouring happens here, once per paint.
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

    TextureHandle Resolve(const Texture& texture, int level, const ColorShift* shift);
    void EndFrame();  // ages entries; frees those unused for `keepFrames` frames
    void Clear();
    size_t Size() const { return entries.size(); }
    int keepFrames = 300;

private:
    struct Key {
        uint64_t uid;
        uint32_t version;
        int level;
        uint64_t paint;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<uint64_t>()(k.uid * 1000003u ^ k.version * 7919u ^ uint64_t(k.level + 64) * 31u ^ k.paint);
        }
    };
    struct Entry {
        TextureHandle handle;
        uint64_t lastUsed;
    };
    RenderDevice& device;
    std::unordered_map<Key, Entry, KeyHash> entries;
    uint64_t frame = 0;
};

}  // namespace engine
