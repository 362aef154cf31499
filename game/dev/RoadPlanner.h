#pragma once
// Where the car needs road: from the ground ahead (what a ray down meets every few centimetres, or nothing
// over a gap), the road the car could drive on — never climbing or falling faster than the slopes allow,
// smoothed — and the stretch of it that lies above the ground, which is what has to be drawn.
#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace velmora {

struct GroundSample {
    float x = 0;
    std::optional<float> height;  // none: nothing below (a gap, a pit without a floor in reach)
    std::optional<float> clearAbove;  // the road must pass above this here, though it is no ground (a gate's lower block)
    std::optional<float> stayBelow;   // and under this (a gate's upper block, less the car's height)
};

struct RoadPlan {
    std::vector<float> xs, heights;  // the road the car can drive, at the samples' x
    std::vector<bool> needed;        // true where that road lies above the ground (or there is none)
};

struct PlannedStroke {
    std::vector<engine::Vector2> points;  // world, left to right
    bool complete = true;                  // false: cut short at the edge of reach; more follows later
};

struct RoadPlannerSettings {
    float maxUpSlope = 0.3f;    // rise per unit of run the car climbs comfortably
    float maxDownSlope = 0.3f;  // fall per unit of run, so it never leaves the road
    float tolerance = 0.12f;    // ground this close under the road needs no drawing
    int smoothingPasses = 4;
    float strokeSpacing = 0.5f;  // between two points of a stroke
    float leadIn = 1.0f;         // a stroke starts this far before the first needed place ...
    float runOut = 1.5f;         // ... and ends this far past the last, lying on the ground there
    float mergeGap = 3.0f;       // needed stretches closer than this are drawn as one
    float sink = 0.05f;          // where a stroke meets the ground it lies this far below it
};

class RoadPlanner {
public:
    explicit RoadPlanner(RoadPlannerSettings settings = {}) : settings(settings) {}

    // The road from samples[0] on, starting at `startHeight` (where the car's wheels are), over what the
    // samples say it must clear and under what it must stay below.
    RoadPlan Plan(const std::vector<GroundSample>& samples, float startHeight) const;
    // The first stroke to draw, limited to x <= maxX. No points and complete: nothing needs drawing; no
    // points and not complete: what needs drawing is not within reach yet.
    PlannedStroke NextStroke(const RoadPlan& plan, const std::vector<GroundSample>& samples, float maxX) const;

    const RoadPlannerSettings settings;

private:
    void Smooth(RoadPlan& plan, const std::vector<std::optional<float>>& floors, const std::vector<float>& ceilings) const;
    std::vector<float> Ceilings(const std::vector<GroundSample>& samples, const std::vector<float>& xs) const;
};

}  // namespace velmora
