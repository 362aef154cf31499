#pragma once
// The look of a line or a mesh: a texture and a tint. A material file is its texture's image
// ("Materials/Road" -> resources/Materials/Road.svg); code can make others.
#include "engine/render/Texture.h"

#include <memory>

namespace engine {

class Material : public Asset {
public:
    static std::span<const std::string_view> Extensions();  // ".svg", ".png"
    static std::shared_ptr<Material> LoadFile(const std::filesystem::path& file);
    static std::shared_ptr<Material> Create(std::shared_ptr<Texture> texture, Color color = Color::white());

    std::shared_ptr<Texture> mainTexture;  // none: plain colour
    Color color = Color::white();
    Vector2 textureScale{1, 1};            // texture repeats per unit of texture coordinate
    float pixelsPerUnit = 100;             // texture pixels per world unit when choosing a raster size
};

}  // namespace engine
