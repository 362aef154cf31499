#pragma once
// Feels the ground ahead with rays straight down onto the road layer (the level's ground and every drawn
// line alike).
#include "game/dev/RoadPlanner.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

class GroundProbe {
public:
    GroundProbe();  // the "Road" layer

    // The highest road surface at x between `top` and `bottom`, or none.
    std::optional<float> HeightAt(float x, float top, float bottom) const;
    // Samples every `step` from x0 to x1 inclusive.
    std::vector<GroundSample> Scan(float x0, float x1, float step, float top, float bottom) const;

private:
    uint32_t roadMask;
};

}  // namespace velmora
