#pragma once
// What rendering needs from a graphics back end: textures from RGBA pixels and textured triangles in
// device pixels (origin top-left, y down). engine/sdl implements it; nothing here knows SDL.
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    static Color32 From(Color c) {
        auto byte = [](float v) { return uint8_t(Mathf::Clamp01(v) * 255.0f + 0.5f); };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    bool operator==(const Color32&) const = default;
};

// Laid out like SDL_Vertex so the back end hands batches over without copying.
struct Vertex {
    Vector2 position;  // device pixels
    Color32 color;
    Vector2 uv;        // 0..1 (the software back end refuses anything outside)
};

using TextureHandle = uint32_t;  // 0: no texture (plain colour)

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;  // device pixels, origin top-left
    bool operator==(const PixelRect&) const = default;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual int Width() const = 0;   // drawable pixels
    virtual int Height() const = 0;
    virtual TextureHandle CreateTexture(const Bitmap& image) = 0;  // 0 on failure (logged)
    virtual void DestroyTexture(TextureHandle texture) = 0;
    virtual void Clear(Color color) = 0;
    virtual void SetClip(std::optional<PixelRect> clip) = 0;
    virtual void DrawTriangles(TextureHandle texture, std::span<const Vertex> vertices, std::span<const int> indices) = 0;
    // The pixels drawn so far this frame (for screenshots and tests).
    virtual Bitmap ReadPixels() = 0;
    virtual int DrawCalls() const { return 0; }  // since the last Clear
};

}  // namespace engine
