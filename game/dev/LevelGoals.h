#pragma once
// What a level asks of the road beyond getting over the ground: stars and keys to reach (and coins, when a
// target counts them), skulls and the paths of low blades to clear, drawing blockers to keep out of, and
// where loops are. Read from the scene as the road is planned, it gives the planner the height the road
// must pass above at each sample: under a star, near enough for the car to touch it; at a skull or a
// blade, high enough to pass over it; over a blocker, above its area. A level with a drawing budget chases
// nothing it does not need.
#include "game/dev/BlockerZones.h"
#include "game/dev/RoadPlanner.h"

#include <optional>
#include <vector>

namespace velmora {

class LevelGoals {
public:
    static constexpr float kReach = 1.2f;       // a car touches what is this far above its road
    static constexpr float kReachWidth = 0.6f;  // on either side of the thing
    static constexpr float kClear = 0.9f;       // the road passes this far over a skull ...
    static constexpr float kClearWidth = 1.6f;  // ... from this far before it to this far after
    static constexpr float kHazardHeight = 2.6f;  // a skull higher than this above the ground is passed under
    static constexpr float kSweepReach = 4.5f;     // a road climbs at most this far over the ground to clear a blade
    static constexpr float kSweepNear = 4;         // the ground this near a blade's path is what it is judged by

    struct Goal {
        engine::Vector2 at;
        bool hazard = false;
    };

    static constexpr float kLoopReach = 3.6f;  // a car this close to a loop's middle is going round it

    void Refresh();  // the goals of the scene now
    // Inside a loop the wheels leave the road on purpose: no road is drawn there.
    bool InLoop(float x) const;
    // Raises the samples' clearAbove where the road must pass higher than `tolerance` over the ground.
    void Mark(std::vector<GroundSample>& samples, float tolerance) const;
    const std::vector<Goal>& Goals() const { return goals; }

private:
    void RaiseOverSweeps(std::vector<GroundSample>& samples) const;

    std::vector<Goal> goals;
    std::vector<float> loops;         // their middles
    std::vector<engine::Rect> sweeps;  // where the blades move
    BlockerZones blockers;
};

}  // namespace velmora
