/*
 * Builds a material around a texture; loading reads the image through Texture and wraps it with
 * the default white tint, answering null when no texture comes back.
 */
#include "engine/render/Material.h"

namespace engine {

std::span<const std::string_view> Material::Extensions() { return Texture::Extensions(); }

std::shared_ptr<Material> Material::LoadFile(const std::filesystem::path& file) {
    auto texture = Texture::LoadFile(file);
    return texture ? Create(std::move(texture)) : nullptr;
}

std::shared_ptr<Material> Material::Create(std::shared_ptr<Texture> texture, Color color) {
    auto m = std::make_shared<Material>();
    m->mainTexture = std::move(texture);
    m->color = color;
    return m;
}

}  // namespace engine
