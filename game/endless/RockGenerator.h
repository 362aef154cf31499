#pragma once
// A trigger area in the terrain that rolls rocks out when the car drives in: a number of rocks drawn once,
// one every `frequency` seconds from one of its pools. Once the car is 100 units past it, its rocks go and
// it can start again.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/level/DriveHooks.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class RockGenerator : public engine::Component, public IRockGenerator {
public:
    static constexpr float kCarPastDistance = 100;

    std::vector<engine::Ref<engine::GameObject>> rockList;
    float frequency = 1;
    int minRockCount = 1, maxRockCount = 3;
    engine::Vector2 force;
    float rockSize = 1;
    int totalRockCount = 0, rockCount = 0;
    bool isStarted = false;
    engine::RoutineHandle generateRoutine;
    engine::Ref<engine::GameObject> car;  // the object tagged "Car", found on first use
    std::vector<std::string> rockPoolList;  // empty in the scene: the gray and the magenta rock pools
    std::string poolName;

    static void Fields(engine::FieldTable<RockGenerator>& t);

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void GenerateRock();
    void DestroyAllRocks() override;
    RockSettings GetRockSettings() const override;
    void SetRockSettings(const RockSettings& settings) override;

private:
    engine::Routine GenerateRocks();
    engine::Routine WatchCar();
    engine::GameObject* Car();
};

}  // namespace velmora
