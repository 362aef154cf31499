#include "engine/sdl/SdlRenderDevice.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace engine {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, uint32_t targetFormat) : renderer_(renderer) {
    opaqueFormat = SDL_BYTESPERPIXEL(targetFormat) == 4 ? targetFormat : Uint32(SDL_PIXELFORMAT_ARGB8888);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderDevice::~SdlRenderDevice() {
    for (auto& [handle, texture] : textures) SDL_DestroyTexture(texture);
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
    std::vector<uint8_t> converted(image.rgba.size());
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4, format,
                      converted.data(), image.width * 4);
    SDL_UpdateTexture(t, nullptr, converted.data(), image.width * 4);
    SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    TextureHandle handle = next++;
    textures[handle] = t;
    return handle;
}

void SdlRenderDevice::DestroyTexture(TextureHandle texture) {
    auto it = textures.find(texture);
    if (it == textures.end()) return;
    SDL_DestroyTexture(it->second);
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

void SdlRenderDevice::DrawTriangles(TextureHandle texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    SDL_Texture* t = nullptr;
    if (texture) {
        auto it = textures.find(texture);
        if (it == textures.end()) return;
        t = it->second;
    }
    ++drawCalls;
    int rc = SDL_RenderGeometry(renderer_, t, reinterpret_cast<const SDL_Vertex*>(vertices.data()), int(vertices.size()),
                                indices.data(), int(indices.size()));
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
