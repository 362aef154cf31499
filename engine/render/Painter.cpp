/*
 * Collects triangles in device pixels and sends them to the device in batches. Shapes, sprites and
 * text become quads, and these go through Triangles, which resolves the texture, applies the
 * current transform and appends to one shared vertex and index list. That list is flushed when the
 * texture handle changes, when a clip is pushed or popped and on destruction, so drawing keeps
 * call order. Transforms and clips are stacks, and a push lasts until its matching pop.
 */
#include "engine/render/Painter.h"

#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// A clip edge in whole pixels, held far outside any screen but within int range (converting a larger float
// is undefined, and so is the width of two edges near the int limits); a non-number clips everything.
int PixelEdge(float v) {
    constexpr float kFar = 1 << 28;
    return std::isnan(v) ? 0 : int(std::clamp(v, -kFar, kFar));
}
}  // namespace

Painter::Painter(RenderDevice& device, TextureCache& textures) : device_(device), textures(textures) {}

Painter::~Painter() { Flush(); }

void Painter::PushTransform(const Affine2D& local) { transforms.push_back(transforms.back() * local); }

void Painter::PopTransform() {
    // The bottom entry stays, because back() is read elsewhere without checking for an empty
    // stack.
    if (transforms.size() > 1) transforms.pop_back();
}

// The mean stretch of the two axes, used to pick raster and font sizes: a scale of 2 by 4 gives 3.
float Painter::Scale() const {
    const Affine2D& t = transforms.back();
    return 0.5f * (std::sqrt(t.a * t.a + t.c * t.c) + std::sqrt(t.b * t.b + t.d * t.d));
}

TextureHandle Painter::Resolve(const Texture* texture, float rasterScale, const ColorShift* shift) {
    if (!texture) return 0;
    return textures.Resolve(*texture, rasterScale, shift);
}

void Painter::Begin(TextureHandle handle) {
    // A batch has one texture, so whatever is queued must go out under the old handle before
    // current changes.
    if (handle != current) Flush();
    current = handle;
}

void Painter::Triangles(const Texture* texture, float rasterScale, const ColorShift* shift,
                        std::span<const Vertex> in, std::span<const int> idx) {
    if (in.empty() || idx.empty()) return;
    TextureHandle handle = Resolve(texture, rasterScale, shift);
    if (texture && !handle) return;  // the texture failed to load: draw nothing rather than a blank shape
    Begin(handle);
    // Taken after Begin, which may have emptied the list. Indices arrive relative to their own
    // vertices: with 8 already queued, 0, 1, 2 become 8, 9, 10.
    int base = int(vertices.size());
    for (const Vertex& v : in) vertices.push_back({ToDevice(v.position), v.color, v.uv});
    for (int i : idx) indices.push_back(base + i);
    triangleCount += int(idx.size() / 3);
}

void Painter::Quad(const Texture* texture, float rasterScale, const ColorShift* shift, const Vector2 (&c)[4], Rect uv,
                   Color32 color) {
    // c[0] and c[1] take the far v edge, c[2] and c[3] the near one, so callers must list corners
    // starting on the side where uv.y + uv.height belongs.
    float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    const Vertex quad[4] = {{c[0], color, {u0, v1}}, {c[1], color, {u1, v1}}, {c[2], color, {u1, v0}}, {c[3], color, {u0, v0}}};
    static constexpr int idx[6] = {0, 1, 2, 0, 2, 3};
    Triangles(texture, rasterScale, shift, quad, idx);
}

void Painter::FillRect(Rect r, Color color) {
    const Vector2 c[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    Quad(nullptr, 1, nullptr, c, {0, 0, 1, 1}, Color32::From(color));
}

void Painter::Line(Vector2 a, Vector2 b, float width, Color color) {
    Vector2 d = (b - a).Normalized();
    Vector2 n = Vector2{-d.y, d.x} * (width * 0.5f);
    const Vector2 c[4] = {a - n, b - n, b + n, a + n};
    Quad(nullptr, 1, nullptr, c, {0, 0, 1, 1}, Color32::From(color));
}

void Painter::Circle(Vector2 center, float radius, float width, Color color, int segments) {
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * Mathf::PI * float(i) / float(segments), a1 = 2 * Mathf::PI * float(i + 1) / float(segments);
        Line(center + Vector2{std::cos(a0), std::sin(a0)} * radius, center + Vector2{std::cos(a1), std::sin(a1)} * radius,
             width, color);
    }
}

void Painter::DrawSprite(const Sprite& sprite, Rect r, Color color, bool flipX, bool flipY, const ColorShift* shift) {
    Rect uv = sprite.UV();
    // A negative width swaps the edges: u from 0.25 to 0.75 becomes a start of 0.75 and a width of
    // -0.5, so Quad maps it right to left.
    if (flipX) uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
    if (flipY) uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
    const Vector2 c[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    float raster = sprite.rect.width > 0 ? std::fabs(r.width) * Scale() / sprite.rect.width : 1;
    Quad(sprite.texture.get(), raster, shift, c, uv, Color32::From(color));
}

void Painter::DrawText(Font& font, std::string_view utf8, const TextSettings& settings, Rect box) {
    // Glyphs are laid out in device pixels so they are rasterised at the size they are seen.
    Vector2 p0 = ToDevice({box.x, box.y}), p1 = ToDevice({box.xMax(), box.yMax()});
    float left = std::min(p0.x, p1.x), top = std::min(p0.y, p1.y);
    Vector2 size{std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
    int pixelSize = std::max(1, int(std::lround(settings.fontSize * Scale())));
    TextLayout layout = font.Layout(utf8, pixelSize, settings, size);
    if (!layout.atlas || layout.glyphs.empty()) return;
    // The glyph rectangles are already in device pixels, so an identity transform stands in while
    // they pass through Quad; the saved stack comes back afterwards.
    std::vector<Affine2D> saved = transforms;
    transforms.assign(1, Affine2D{});
    Color32 color = Color32::From(settings.color);
    for (const PlacedGlyph& g : layout.glyphs) {
        Rect r{left + g.rect.x, top + g.rect.y, g.rect.width, g.rect.height};
        // Device y runs down here, so the yMax edge comes first, the reverse of DrawSprite.
        const Vector2 c[4] = {{r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}, {r.x, r.y}};
        Quad(layout.atlas.get(), 1, nullptr, c, g.uv, color);
    }
    transforms = std::move(saved);
}

void Painter::PushClip(Rect r) {
    Vector2 p0 = ToDevice({r.x, r.y}), p1 = ToDevice({r.xMax(), r.yMax()});
    int x0 = PixelEdge(std::floor(std::min(p0.x, p1.x))), x1 = PixelEdge(std::ceil(std::max(p0.x, p1.x)));
    int y0 = PixelEdge(std::floor(std::min(p0.y, p1.y))), y1 = PixelEdge(std::ceil(std::max(p0.y, p1.y)));
    if (!clips.empty()) {
        const PixelRect& o = clips.back();
        // A nested clip can only shrink: inside 0..100, a clip of 150..200 gives x0 = 150 and x1 =
        // 100, which the max with 0 below turns into width 0.
        x0 = std::max(x0, o.x);
        y0 = std::max(y0, o.y);
        x1 = std::min(x1, o.x + o.width);
        y1 = std::min(y1, o.y + o.height);
    }
    Flush();
    clips.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    device_.SetClip(clips.back());
}

void Painter::PopClip() {
    if (clips.empty()) return;
    Flush();
    clips.pop_back();
    // The entry now on top was intersected with its parents when it was pushed, so it can be set
    // as it stands.
    device_.SetClip(clips.empty() ? std::nullopt : std::optional<PixelRect>(clips.back()));
}

void Painter::Flush() {
    if (indices.empty()) return;
    device_.DrawTriangles(current, vertices, indices);
    ++batchCount;
    vertices.clear();
    indices.clear();
}

}  // namespace engine
