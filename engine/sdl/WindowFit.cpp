/*
 * Scales both sides of a window size by one factor, so its proportions survive up to the
 * truncation to whole pixels.
 */
#include "engine/sdl/WindowFit.h"

#include <algorithm>

namespace engine {

WindowSize FitInside(WindowSize shape, WindowSize bounds) {
    if (shape.width <= 0 || shape.height <= 0 || bounds.width <= 0 || bounds.height <= 0) return shape;
    // The tighter side decides: 1080x1920 inside 1920x1080 takes 0.5625 and gives 607x1080.
    const double scale = std::min(double(bounds.width) / shape.width, double(bounds.height) / shape.height);
    return {std::max(1, int(shape.width * scale)), std::max(1, int(shape.height * scale))};
}

WindowSize ShrinkToFit(WindowSize size, WindowSize bounds) {
    if (bounds.width <= 0 || bounds.height <= 0) return size;
    if (size.width <= bounds.width && size.height <= bounds.height) return size;
    return FitInside(size, bounds);
}

}  // namespace engine
