#pragma once
// The render device over an SDL_Renderer (a window's, or the software renderer of an off-screen surface).
#include "engine/render/RenderDevice.h"

#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlRenderDevice : public RenderDevice {
public:
    // targetFormat: the pixel format drawn into, used for opaque textures (see CreateTexture).
    SdlRenderDevice(SDL_Renderer* renderer, uint32_t targetFormat);
    ~SdlRenderDevice() override;

    int Width() const override;
    int Height() const override;
    TextureHandle CreateTexture(const Bitmap& image) override;
    void DestroyTexture(TextureHandle texture) override;
    void Clear(Color color) override;
    void SetClip(std::optional<PixelRect> clip) override;
    void DrawTriangles(TextureHandle texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
    Bitmap ReadPixels() override;
    int DrawCalls() const override { return drawCalls; }

    SDL_Renderer* renderer() const { return renderer_; }
    size_t textureCount() const { return textures.size(); }

    struct DeviceTexture {
        SDL_Texture* texture;
        int width, height;
    };

private:
    void DrawGeometry(const DeviceTexture* texture, std::span<const Vertex> vertices, std::span<const int> indices);

    SDL_Renderer* renderer_;
    std::unordered_map<TextureHandle, DeviceTexture> textures;
    TextureHandle next = 1;
    uint32_t opaqueFormat;
    bool blitRectangles;  // the software renderer
    int drawCalls = 0;
    bool reportedFailure = false;
};

}  // namespace engine
