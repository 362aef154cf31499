/*
 * Builds sprites from textures and works out their geometry. Loading a file makes a sprite with
 * default settings over the whole texture, then lets an SVG's root attributes override
 * pixels-per-unit and pivot. LocalBounds gives the rectangle in world units that is placed in the
 * world, and UV the matching part of the texture.
 */
#include "engine/render/Sprite.h"

#include <array>
#include <charconv>

namespace engine {
namespace {
// The value of `name="..."` in the SVG's root element, if present.
std::optional<std::string> RootAttribute(const std::string& svg, std::string_view name) {
    size_t root = svg.find("<svg");
    if (root == std::string::npos) return std::nullopt;
    size_t end = svg.find('>', root);
    std::string key = std::string(name) + "=\"";
    size_t at = svg.find(key, root);
    // A match beyond the root tag belongs to a later element and does not count. With no '>' at
    // all, end is npos and the match is accepted.
    if (at == std::string::npos || at > end) return std::nullopt;
    at += key.size();
    size_t close = svg.find('"', at);
    if (close == std::string::npos) return std::nullopt;
    return svg.substr(at, close - at);
}

// from_chars does not skip leading spaces itself, hence the loop. Only the start must be a number:
// "200px" reads as 200.
bool ParseFloat(std::string_view text, float& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc();
}

// A malformed value is logged and the sprite keeps the setting it had, so a bad attribute does not
// stop the load. The pivot is set only when both numbers parse.
void ReadSvgSettings(Sprite& sprite, const std::string& svg, const std::string& source) {
    if (auto ppu = RootAttribute(svg, "data-pixels-per-unit")) {
        float v = 0;
        if (ParseFloat(*ppu, v) && v > 0) sprite.pixelsPerUnit = v;
        else Log::Error("Sprite {}: data-pixels-per-unit '{}' is not a positive number", source, *ppu);
    }
    if (auto pivot = RootAttribute(svg, "data-pivot")) {
        size_t space = pivot->find(' ');
        float x = 0, y = 0;
        if (space != std::string::npos && ParseFloat(pivot->substr(0, space), x) && ParseFloat(pivot->substr(space + 1), y))
            sprite.pivot = {x, y};
        else Log::Error("Sprite {}: data-pivot '{}' should be two numbers like \"0.5 0\"", source, *pivot);
    }
}
}  // namespace

std::span<const std::string_view> Sprite::Extensions() { return Texture::Extensions(); }

std::shared_ptr<Sprite> Sprite::LoadFile(const std::filesystem::path& file) {
    auto texture = Texture::LoadFile(file);
    if (!texture) return nullptr;
    auto sprite = Create(texture);
    if (texture->kind() == Texture::Kind::Svg) ReadSvgSettings(*sprite, texture->svgText(), file.string());
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    // Without a texture an empty rect becomes 1 x 1, so the sprite still has a size.
    if (rect.width <= 0 || rect.height <= 0)
        rect = texture ? Rect{0, 0, float(texture->width()), float(texture->height())} : Rect{0, 0, 1, 1};
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    // size() divides by this, so zero and negative values fall back to 100.
    sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return sprite;
}

Rect Sprite::LocalBounds() const {
    Vector2 s = size();
    // A 200 x 100 pixel rect at 100 pixels per unit is 2 x 1 units; with pivot (0.5, 0) the bounds
    // are {-1, 0, 2, 1}.
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect Sprite::UV() const {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return {0, 0, 1, 1};
    float w = float(texture->width()), h = float(texture->height());
    // For example, rect {64, 0, 32, 32} in a 128 x 64 texture gives {0.5, 0, 0.25, 0.5}.
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace engine
