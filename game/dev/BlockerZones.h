#pragma once
// The level's drawing blockers as the road planner must see them: a finger over one ends the stroke, so
// the road goes over each area with room to spare, never through it. All of them count, on screen or not,
// as a player who has seen the level once plans past the next one before it scrolls in.
#include "engine/core/Math.h"
#include "game/dev/RoadPlanner.h"

#include <optional>
#include <vector>

namespace velmora {

class BlockerZones {
public:
    static constexpr float kClear = 0.5f;   // the road runs this far over an area's top ...
    static constexpr float kMargin = 0.8f;  // ... from this far before it to this far after

    void Refresh();  // the blockers of the scene now
    // Raises the samples' clearAbove where the road would otherwise cross an area.
    void Raise(std::vector<GroundSample>& samples) const;
    const std::vector<engine::Rect>& Areas() const { return areas; }
    void SetAreas(std::vector<engine::Rect> known) { areas = std::move(known); }

private:
    std::vector<engine::Rect> areas;
};

}  // namespace velmora
