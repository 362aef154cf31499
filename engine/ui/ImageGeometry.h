#pragma once
// The shapes an image draws, worked out in the unit square of its rectangle (which is also its texture
// space) and then placed on the screen. A fill keeps the part of the picture a gauge or bar shows:
// a strip from one edge (horizontal, vertical) or a sweep around the centre (radial).
#include "engine/core/Math.h"
#include "engine/json/EnumNames.h"
#include "engine/ui/UiDrawList.h"

#include <vector>

namespace engine {

enum class ImageType { Simple = 0, Filled = 1 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };
template <> struct EnumNames<ImageType> {
    static constexpr std::pair<ImageType, const char*> entries[] = {{ImageType::Simple, "Simple"},
                                                                    {ImageType::Filled, "Filled"}};
};
template <> struct EnumNames<FillMethod> {
    static constexpr std::pair<FillMethod, const char*> entries[] = {
        {FillMethod::Horizontal, "Horizontal"}, {FillMethod::Vertical, "Vertical"}, {FillMethod::Radial360, "Radial360"}};
};

// Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom, 1 right,
// 2 top, 3 left.
struct FillShape {
    FillMethod method = FillMethod::Horizontal;
    int origin = 0;
    float amount = 1;
    bool clockwise = true;  // radial only
};

// The kept region as a polygon in the unit square, a fan from its first point; empty when nothing shows.
std::vector<Vector2> FillPolygon(const FillShape& fill);
std::vector<Vector2> UnitSquare();

// Triangles of a unit-square fan placed on `rect` (local space) through `toWorld`, with texture
// coordinates equal to the unit-square positions.
std::vector<UiVertex> FanTriangles(const std::vector<Vector2>& unitPolygon, const Rect& rect, const Affine2D& toWorld,
                                   Color color);

}  // namespace engine
