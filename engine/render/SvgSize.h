#pragma once
// The size an SVG drawing declares for itself, read before anything is rasterised: a drawing may ask for
// far more pixels than a texture can hold.
#include <optional>
#include <string_view>

namespace engine {

struct SvgSize {
    double width = 0;
    double height = 0;
};

// From the root element's width and height (in pixels, or physical units at 96 dpi), else its viewBox;
// nothing when neither says. (A drawing that declares neither takes the size of its shapes, which only
// rasterising finds out.)
std::optional<SvgSize> DeclaredSvgSize(std::string_view svg);

}  // namespace engine
