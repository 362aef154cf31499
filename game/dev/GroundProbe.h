#pragma once
// Feels the ground ahead with rays straight down onto the road layer (the level's ground and every drawn
// line alike). A scan samples a fixed grid and keeps what it read for a short while, as a player reads
// the ground ahead once rather than every frame; Forget drops it once the road has changed.
#include "game/dev/RoadPlanner.h"

#include <cstdint>
#include <optional>
#include <deque>
#include <vector>

namespace velmora {

class GroundProbe {
public:
    explicit GroundProbe(float step = 0.25f, uint64_t keepFrames = 60);  // on the "Road" layer

    // The highest road surface at x between `top` and `bottom`, or none. Never kept.
    std::optional<float> HeightAt(float x, float top, float bottom) const;
    // Samples at the multiples of the step from the first one at or after x0 up to x1.
    std::vector<GroundSample> Scan(float x0, float x1, float top, float bottom);
    void Forget(float x0, float x1);  // the readings from x0 to x1

    const float step;

private:
    struct Reading {
        bool known = false;
        uint64_t frame = 0;
        float top = 0, bottom = 0;
        std::optional<float> height;
    };
    std::optional<float> Sample(int64_t cell, float top, float bottom, uint64_t frame);
    Reading& Slot(int64_t cell);  // grows the window to hold that cell
    void DropOld(uint64_t frame);

    uint32_t roadMask;
    uint64_t keepFrames;
    // The readings of the cells from `firstCell` on, one slot each: the cells read are a window that
    // moves ahead with the car.
    std::deque<Reading> kept;
    int64_t firstCell = 0;
};

}  // namespace velmora
