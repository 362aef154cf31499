#pragma once
// A finger that draws one stroke through the scripted input, one road point a frame. Each step is placed
// on the screen with the camera as it stands when the step is issued (at the end of the frame before the
// one that reads it), so a camera that follows the car does not bend the stroke. A stroke cut short at the
// edge of the screen goes on as more comes into view, the finger held down meanwhile.
#include "engine/core/Math.h"
#include "game/dev/RoadPlanner.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Camera;
class ScriptedInput;
}  // namespace engine

namespace velmora {

class StrokeDriver {
public:
    // What comes after the stroke's last point, as the planner sees it now.
    using Extender = std::function<PlannedStroke(engine::Vector2 last)>;
    static constexpr int kMaxHoldFrames = 120;  // a finger waiting longer for more road lifts
    static constexpr int kAskEveryFrames = 4;   // while waiting it asks for more road this often

    explicit StrokeDriver(std::shared_ptr<engine::ScriptedInput> input) : input(std::move(input)) {}

    // `road` in world points, left to right; the press is placed so that the first road point lands on
    // road.points[0] despite the line's first-point offset.
    void Begin(PlannedStroke road, Extender extend = {});
    bool Busy() const { return phase != Phase::Idle; }
    const std::vector<engine::Vector2>& Road() const { return points; }  // of the latest stroke
    void Advance(const engine::Camera& camera);  // issue the next step
    void Cancel();                                // lift the finger now

private:
    enum class Phase { Idle, Press, Hold, Move };
    bool Extend();

    std::shared_ptr<engine::ScriptedInput> input;
    std::vector<engine::Vector2> points;
    bool complete = true;
    Extender extend;
    size_t next = 0;
    int heldFrames = 0;
    Phase phase = Phase::Idle;
};

}  // namespace velmora
