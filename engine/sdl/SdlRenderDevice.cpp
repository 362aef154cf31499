#include "engine/sdl/SdlRenderDevice.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, uint32_t targetFormat) : renderer_(renderer) {
    opaqueFormat = SDL_BYTESPERPIXEL(targetFormat) == 4 ? targetFormat : Uint32(SDL_PIXELFORMAT_ARGB8888);
    SDL_RendererInfo info;
    blitRectangles = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderDevice::~SdlRenderDevice() {
    for (auto& [handle, texture] : textures) SDL_DestroyTexture(texture.texture);
}

int SdlRenderDevice::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderDevice::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

namespace {
bool IsOpaque(const Bitmap& image) {
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 255) return false;
    return true;
}
}  // namespace

TextureHandle SdlRenderDevice::CreateTexture(const Bitmap& image) {
    if (image.empty()) return 0;
    // The software renderer copies triangles pixel for pixel only from an unblended texture in the target's
    // own format; everything else goes through its much slower blending path. Opaque images qualify.
    bool opaque = IsOpaque(image);
    Uint32 format = opaque ? Uint32(opaqueFormat) : Uint32(SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!t) {
        Log::Error("Cannot make a {}x{} texture: {}", image.width, image.height, SDL_GetError());
        return 0;
    }
    // Converted a band of rows at a time: never a second copy of a whole picture.
    constexpr int kBandBytes = 1 << 20;
    const int pitch = image.width * 4, bandRows = std::max(1, kBandBytes / pitch);
    std::vector<uint8_t> band(size_t(pitch) * size_t(std::min(bandRows, image.height)));
    for (int y = 0; y < image.height; y += bandRows) {
        const int rows = std::min(bandRows, image.height - y);
        SDL_ConvertPixels(image.width, rows, SDL_PIXELFORMAT_RGBA32, image.At(0, y), pitch, format, band.data(), pitch);
        const SDL_Rect area{0, y, image.width, rows};
        SDL_UpdateTexture(t, &area, band.data(), pitch);
    }
    SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    TextureHandle handle = next++;
    textures[handle] = {t, image.width, image.height};
    return handle;
}

void SdlRenderDevice::DestroyTexture(TextureHandle texture) {
    auto it = textures.find(texture);
    if (it == textures.end()) return;
    SDL_DestroyTexture(it->second.texture);
    textures.erase(it);
}

void SdlRenderDevice::Clear(Color c) {
    Color32 b = Color32::From(c);
    SDL_SetRenderDrawColor(renderer_, b.r, b.g, b.b, b.a);
    SDL_RenderClear(renderer_);
    drawCalls = 0;
}

void SdlRenderDevice::SetClip(std::optional<PixelRect> clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{clip->x, clip->y, clip->width, clip->height};
    SDL_RenderSetClipRect(renderer_, &r);
}

namespace {
constexpr float kExact = 1e-3f;  // device pixels or texels

bool Near(float a, float b) { return std::fabs(a - b) <= kExact; }

// Two triangles that make an upright rectangle of one colour with the texture unflipped
// (the painter's quads, the interface's rectangles); nothing for any other shape.
struct UprightQuad {
    SDL_FRect destination;
    SDL_Rect source;
    Color32 color;
};
std::optional<UprightQuad> Upright(const Vertex* const (&v)[6], int textureWidth, int textureHeight) {
    float x0 = v[0]->position.x, x1 = x0, y0 = v[0]->position.y, y1 = y0;
    for (const Vertex* p : v) {
        x0 = std::min(x0, p->position.x), x1 = std::max(x1, p->position.x);
        y0 = std::min(y0, p->position.y), y1 = std::max(y1, p->position.y);
    }
    if (!(x1 - x0 > kExact && y1 - y0 > kExact)) return std::nullopt;
    // Corners: bit 0 right, bit 1 bottom (device y points down). Each must carry one uv and one colour.
    const Vertex* corner[4] = {};
    unsigned inFirst = 0, inSecond = 0;
    for (int i = 0; i < 6; ++i) {
        const Vector2 p = v[i]->position;
        const bool right = Near(p.x, x1), bottom = Near(p.y, y1);
        if (!(right || Near(p.x, x0)) || !(bottom || Near(p.y, y0))) return std::nullopt;
        const int c = (right ? 1 : 0) | (bottom ? 2 : 0);
        if (corner[c] && (!Near(corner[c]->uv.x, v[i]->uv.x) || !Near(corner[c]->uv.y, v[i]->uv.y))) return std::nullopt;
        if (!(v[i]->color == v[0]->color)) return std::nullopt;
        corner[c] = v[i];
        (i < 3 ? inFirst : inSecond) |= 1u << c;
    }
    // Each triangle on three corners, the two sharing a diagonal: together they cover the rectangle.
    const unsigned shared = inFirst & inSecond;
    if (std::popcount(inFirst) != 3 || std::popcount(inSecond) != 3 || (inFirst | inSecond) != 15 || (shared != 9 && shared != 6))
        return std::nullopt;
    // The pixels the triangle rasteriser fills for these corners: it truncates them to whole pixels. A blit
    // of the float rectangle would truncate its width as well and end a pixel short of the next piece.
    const float left = std::trunc(x0), top = std::trunc(y0);
    UprightQuad q{{left, top, std::trunc(x1) - left, std::trunc(y1) - top}, {}, v[0]->color};
    if (textureWidth == 0) return q;
    const Vector2 tl = corner[0]->uv, tr = corner[1]->uv, bl = corner[2]->uv, br = corner[3]->uv;
    if (!Near(tl.x, bl.x) || !Near(tr.x, br.x) || !Near(tl.y, tr.y) || !Near(bl.y, br.y) || br.x <= tl.x || br.y <= tl.y)
        return std::nullopt;
    // To the nearest whole texels (a piece of a tile cut at the ground's top starts within a texel): half a
    // texel off at most, where handing the rectangle to SDL would have it truncate the size and leave a seam.
    const int u0 = int(std::lround(tl.x * float(textureWidth))), u1 = int(std::lround(br.x * float(textureWidth)));
    const int v0 = int(std::lround(tl.y * float(textureHeight))), v1 = int(std::lround(br.y * float(textureHeight)));
    if (u1 <= u0 || v1 <= v0) return std::nullopt;
    q.source = {u0, v0, u1 - u0, v1 - v0};
    // A source a pixel larger than drawn (a few for a large one, whose rounded raster can be off by more)
    // loses its last ones and is copied pixel for pixel, the fastest blit of all. The drawn size stays, so
    // the rectangle still meets its neighbours.
    auto crop = [](float drawn, int& source) {
        if (float(source) > drawn && float(source) - drawn <= std::max(1.0f, 0.002f * float(source))) source = int(drawn);
    };
    crop(q.destination.w, q.source.w);
    crop(q.destination.h, q.source.h);
    return q;
}

std::optional<UprightQuad> UprightAt(std::span<const Vertex> vertices, std::span<const int> six, const SdlRenderDevice::DeviceTexture* t) {
    const Vertex* corners[6];
    for (int k = 0; k < 6; ++k) {
        const int i = six[size_t(k)];
        if (i < 0 || size_t(i) >= vertices.size()) return std::nullopt;
        corners[k] = &vertices[size_t(i)];
    }
    return Upright(corners, t ? t->width : 0, t ? t->height : 0);
}
// A tinted rectangle is a copy with the texture's colour and alpha modulated for it (a tinted sky, a
// faded sprite): the copy stays a blit, several times faster than the same pixels as triangles.
void CopyTinted(SDL_Renderer* renderer, const SdlRenderDevice::DeviceTexture& t, const UprightQuad& quad) {
    const Color32 c = quad.color;
    const bool tinted = !(c == Color32{});
    SDL_BlendMode own = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(t.texture, &own);
    const bool fades = c.a != 255 && own == SDL_BLENDMODE_NONE;  // an opaque picture faded out blends
    if (tinted) SDL_SetTextureColorMod(t.texture, c.r, c.g, c.b), SDL_SetTextureAlphaMod(t.texture, c.a);
    if (fades) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(renderer, t.texture, &quad.source, &quad.destination);
    if (fades) SDL_SetTextureBlendMode(t.texture, own);
    if (tinted) SDL_SetTextureColorMod(t.texture, 255, 255, 255), SDL_SetTextureAlphaMod(t.texture, 255);
}

}  // namespace

// With the software renderer, upright rectangles among the triangles are copied rectangle by rectangle: it
// blits those (stretching, or filling a plain colour) several times faster than it rasterises triangles.
// The rest is drawn as triangles in between, so everything is still drawn in the order given. A GL renderer
// takes the batch whole: one call draws it faster than a copy per rectangle.
void SdlRenderDevice::DrawTriangles(TextureHandle texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    const DeviceTexture* t = nullptr;
    if (texture) {
        auto it = textures.find(texture);
        if (it == textures.end()) return;
        t = &it->second;
    }
    ++drawCalls;
    size_t drawn = 0;  // triangles before this index are drawn
    // Any two triangles in a row may make a rectangle (the pieces of a tiled ground are fans of one to four
    // triangles). Left to SDL, it would blit such a pair itself, its size truncated: a seam.
    if (blitRectangles)
        for (size_t q = 0; q + 6 <= indices.size();) {
            std::optional<UprightQuad> quad = UprightAt(vertices, indices.subspan(q, 6), t);
            if (!quad) {
                q += 3;
                continue;
            }
            if (drawn < q) DrawGeometry(t, vertices, indices.subspan(drawn, q - drawn));
            q += 6;
            drawn = q;
            if (t) {
                CopyTinted(renderer_, *t, *quad);
                continue;
            }
            SDL_SetRenderDrawBlendMode(renderer_, quad->color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, quad->color.r, quad->color.g, quad->color.b, quad->color.a);
            SDL_RenderFillRectF(renderer_, &quad->destination);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        }
    if (drawn < indices.size()) DrawGeometry(t, vertices, indices.subspan(drawn));
}

void SdlRenderDevice::DrawGeometry(const DeviceTexture* t, std::span<const Vertex> vertices, std::span<const int> indices) {
    int rc = SDL_RenderGeometry(renderer_, t ? t->texture : nullptr, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                                int(vertices.size()), indices.data(), int(indices.size()));
    if (rc != 0 && !reportedFailure) {
        reportedFailure = true;
        Log::Error("Drawing geometry failed: {}", SDL_GetError());
    }
}

Bitmap SdlRenderDevice::ReadPixels() {
    Bitmap image(Width(), Height());
    if (image.empty()) return image;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4) != 0)
        Log::Error("Cannot read the frame's pixels: {}", SDL_GetError());
    return image;
}

}  // namespace engine
