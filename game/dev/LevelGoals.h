#pragma once
// What a level asks of the road beyond getting over the ground: stars and keys to reach (and coins, when a
// target counts them), skulls, fallen rocks and the paths of blades to clear or time, drawing blockers to
// keep out of, and where loops are. Read from the scene as the road is planned, it gives the planner the height the road
// must pass above at each sample: under a star, near enough for the car to touch it; at a skull or a
// blade, high enough to pass over it; over a blocker, above its area. A level with a drawing budget chases
// nothing it does not need.
#include "engine/core/Ref.h"
#include "game/dev/BlockerZones.h"
#include "game/dev/RoadPlanner.h"

#include <optional>
#include <vector>

namespace velmora {

class ShurikenController;

class LevelGoals {
public:
    static constexpr float kReach = 1.2f;       // a car touches what is this far above its road
    static constexpr float kReachWidth = 0.6f;  // on either side of the thing
    static constexpr float kClear = 0.9f;       // the road passes this far over a skull ...
    static constexpr float kClearWidth = 1.6f;  // ... from this far before it to this far after
    static constexpr float kHazardHeight = 2.6f;  // a skull higher than this above the ground is passed under
    static constexpr float kSweepReach = 4.5f;     // a road climbs at most this far over the ground to clear a blade
    static constexpr float kSweepNear = 4;         // the ground this near a blade's path is what it is judged by
    static constexpr float kDecideAt = 20;         // a tall swing is timed once the car is this near its path
    static constexpr float kTimingSlack = 0.3f;    // a blade's passage is judged this long before and after
    static constexpr float kTimingStep = 0.05f;    // at this step
    static constexpr float kWheelBelow = 0.6f;     // the car reaches this far under its road (its wheels' give)
    static constexpr float kTimedClimb = 0.25f;    // a road over a timed blade climbs to it no steeper than this

    static constexpr float kOverRock = 0.6f;      // the road passes this far over a rock lying on the ground
    static constexpr float kRockAtRest = 0.5f;    // a rock slower than this has come to rest

    struct Goal {
        engine::Vector2 at;
        bool hazard = false;
        float clear = kClear;  // a hazard's: how far over its middle the road passes
    };

    static constexpr float kLoopReach = 3.6f;  // a car this close to a loop's middle is going round it

    void Refresh();  // the goals of the scene now
    // Inside a loop the wheels leave the road on purpose: no road is drawn there.
    bool InLoop(float x) const;
    // Where the car is and how fast it goes along: when it reaches a blade.
    struct Approach {
        float frontX = 0, backX = 0;
        float bottom = 0;  // of its wheels
        float speed = 0;
    };

    // Raises the samples' clearAbove where the road must pass higher than `tolerance` over the ground.
    void Mark(std::vector<GroundSample>& samples, float tolerance, const Approach& car);
    const std::vector<Goal>& Goals() const { return goals; }

private:
    struct Timing {
        engine::Ref<ShurikenController> blade;
        float over;  // the road's height over its path
    };

    void RaiseOverSweeps(std::vector<GroundSample>& samples, const Approach& car);
    std::optional<float> TimedClearance(ShurikenController& blade, float ground, const Approach& car);
    std::optional<float> Judge(const ShurikenController& blade, float ground, const Approach& car) const;

    std::vector<Goal> goals;
    std::vector<float> loops;  // their middles
    std::vector<engine::Ref<ShurikenController>> blades;
    std::vector<Timing> timings;  // decided once for each blade, as a player commits to a line
    BlockerZones blockers;
};

}  // namespace velmora
