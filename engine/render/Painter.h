#pragma once
// Draws textured triangles, batching consecutive geometry that shares a texture and a clip into one device
// call. Coordinates pass through the current transform to device pixels: world renderers set the camera's,
// screen layers get screen pixels with the origin bottom-left and y up.
#include "engine/render/Bitmap.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextSettings.h"

#include <span>
#include <string_view>
#include <vector>

namespace engine {

class Font;
class Sprite;
class Texture;
class TextureCache;

class Painter {
public:
    Painter(RenderDevice& device, TextureCache& textures);
    ~Painter();

    // --- transform: input coordinates -> device pixels ---
    void SetTransform(const Affine2D& toDevice) { transforms.assign(1, toDevice); }
    void PushTransform(const Affine2D& local);  // applied before the current one
    void PopTransform();
    const Affine2D& transform() const { return transforms.back(); }
    float Scale() const;  // device pixels per input unit (the current transform's average axis length)

    // --- geometry ---
    // Positions are input coordinates; uv within 0..1 (origin top-left of the texture). rasterScale is
    // device pixels per natural texture pixel: vector textures are rasterised near that size.
    void Triangles(const Texture* texture, float rasterScale, const ColorShift* shift, std::span<const Vertex> vertices,
                   std::span<const int> indices);
    // corners: bottom-left, bottom-right, top-right, top-left (in input coordinates); uv as Sprite::UV().
    void Quad(const Texture* texture, float rasterScale, const ColorShift* shift, const Vector2 (&corners)[4], Rect uv,
              Color32 color);
    void FillRect(Rect rect, Color color);
    void Line(Vector2 a, Vector2 b, float width, Color color);  // width in input units
    void Circle(Vector2 center, float radius, float width, Color color, int segments = 24);

    // A sprite stretched over an axis-aligned rectangle of input coordinates.
    void DrawSprite(const Sprite& sprite, Rect rect, Color color, bool flipX = false, bool flipY = false,
                    const ColorShift* shift = nullptr);
    // Text laid out in `box` (input coordinates); settings.fontSize is in input units.
    void DrawText(Font& font, std::string_view utf8, const TextSettings& settings, Rect box);

    // --- clipping, in input coordinates; nested clips intersect ---
    void PushClip(Rect rect);
    void PopClip();

    void Flush();
    int batches() const { return batchCount; }
    int triangles() const { return triangleCount; }
    RenderDevice& device() { return device_; }

private:
    TextureHandle Resolve(const Texture* texture, float rasterScale, const ColorShift* shift);
    void Begin(TextureHandle handle);
    Vector2 ToDevice(Vector2 p) const { return transforms.back().Apply(p); }

    RenderDevice& device_;
    TextureCache& textures;
    std::vector<Affine2D> transforms{Affine2D{}};
    std::vector<PixelRect> clips;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    TextureHandle current = 0;
    int batchCount = 0;
    int triangleCount = 0;
};

}  // namespace engine
