#pragma once
// Turns the game manager's selection into a drive when the game scene is made: the start is logged, the
// selected car is made at the map's start position and handed its record, the background follows it and
// randomness is seeded. Before the first frame the drawn lines are cleared.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/settings/CarInfo.h"

#include <string>
#include <vector>

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class CarController;
class FollowTarget;
class LineDrawController;

class StartRally : public engine::Component {
public:
    CarInfo carInfo;
    std::vector<engine::Vector3> startPositions;  // one per map, in the maps' value order
    engine::Ref<CarController> carController;
    engine::Ref<LineDrawController> lineDrawController;  // none: the object tagged "LineDrawController"
    engine::Ref<FollowTarget> cameraFollow;

    static void Fields(engine::FieldTable<StartRally>& t);

    void Awake() override;
    void Start() override;

    void LogLevelStart();
    static std::string LevelStartEventName();

private:
    void CreateCar(const CarInfo& car);
};

}  // namespace velmora
