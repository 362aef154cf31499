#pragma once
// Plays the drawing part of the game by itself: it reads the car's state and the ground ahead and draws
// strokes with a scripted finger, as a player would — bridges over gaps and pits, gentler ramps over ground
// too steep or falling away, and a road under a car coming down from a jump or a bad landing, below the
// path it falls along. In a level it also reaches for the stars (and the coins a target counts) and keeps
// clear of skulls, low blades and drawing blockers.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/dev/GroundProbe.h"
#include "game/dev/LevelGoals.h"
#include "game/dev/RoadPlanner.h"
#include "game/dev/StrokeDriver.h"

#include <memory>
#include <optional>

namespace engine {
class Camera;
class ScriptedInput;
}  // namespace engine

namespace velmora {

class CarController;
class InventoryItemController;
class ObstacleController;

class Autoplayer : public engine::Component {
public:
    engine::Ref<CarController> car;  // none: the car of the object tagged "Car"
    float lookAhead = 40;            // how far ahead the ground is read
    int strokesDrawn = 0;
    bool keepDrivingAtPhotoFinish = true;  // answers the new-map pop-up as a player who drives on

    // The finger; none: a scripted input of its own, installed when it starts.
    std::shared_ptr<engine::ScriptedInput> input;

    void Start() override;

private:
    struct CarPose {
        engine::Vector2 velocity, front, back;  // of the body; the wheels' centres
        float wheelRadius = 0;
        bool airborne = false;  // neither wheel touches the road
    };

    engine::Routine Drive();
    void Think(const engine::Camera& camera);
    void CloseTutorial();
    std::optional<CarPose> ReadCar();
    void TryRoad(const CarPose& pose, const engine::Camera& camera);
    float FallenTo(const CarPose& pose, float x) const;
    PlannedStroke PlanFrom(engine::Vector2 start, const engine::Camera& camera);
    PlannedStroke ContinueFrom(engine::Vector2 last);
    void MarkGates(std::vector<GroundSample>& samples);
    void MarkFuel(std::vector<GroundSample>& samples);
    void RefreshGoals();
    void RefreshObstacles();
    static PlannedStroke InView(PlannedStroke stroke, const engine::Camera& camera);

    std::unique_ptr<StrokeDriver> driver;
    int idleFrames = 0;
    bool wasDrawing = false;
    GroundProbe probe;
    RoadPlanner planner;
    std::vector<engine::Ref<ObstacleController>> gates;  // seen ahead, looked up again now and then
    std::vector<engine::Ref<InventoryItemController>> fuelCans;
    uint64_t obstaclesFrame = 0;
    LevelGoals goals;
    bool goalsRead = false;
    uint64_t goalsFrame = 0;
};

}  // namespace velmora
