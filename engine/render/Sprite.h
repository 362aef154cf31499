#pragma once
// A picture drawn at a size in world units: a rectangle of a texture, a pivot and pixels-per-unit.
// An SVG file may carry its own settings on the root element:
//   <svg ... data-pixels-per-unit="200" data-pivot="0.5 0">
#include "engine/render/Texture.h"

#include <memory>

namespace engine {

class Sprite : public Asset {
public:
    static std::span<const std::string_view> Extensions();  // ".svg", ".png"
    static std::shared_ptr<Sprite> LoadFile(const std::filesystem::path& file);
    // rect: texture pixels, origin top-left; empty means the whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect = {}, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100);

    std::shared_ptr<Texture> texture;
    Rect rect;                       // texture pixels, origin top-left
    Vector2 pivot{0.5f, 0.5f};       // within rect, (0, 0) bottom-left, (1, 1) top-right
    float pixelsPerUnit = 100;
    struct Border { float left = 0, bottom = 0, right = 0, top = 0; } border;  // texture pixels, for sliced drawing

    Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }  // world units
    Rect LocalBounds() const;        // world units around the pivot
    Rect UV() const;                 // normalised texture coordinates of rect, origin top-left
};

}  // namespace engine
