#pragma once
// Burns the car's fuel two ways at once: one unit every 5 seconds of game time, and one unit for every
// stretch of travel longer than fuelConsumption. Fuel is the inventory's; this only takes units away.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class CarFuelController : public engine::Component {
public:
    static constexpr float kSecondsPerUnit = 5;

    engine::Ref<engine::GameObject> car;  // set by the car; else the object tagged "Car"
    int fuelConsumption = 0;              // world units of travel per fuel unit
    engine::Vector2 startPosition;        // the car's position at the last measurement
    float cummulativeDist = 0;            // travel since the last unit taken by distance

    static void Fields(engine::FieldTable<CarFuelController>& t);

    void Start() override;
    void StartFuelController();
    void StopFuelController();  // keeps the distance gathered so far
    void RestartFuelController();
    void DecreaseFuel();
    bool IsRunning() const { return bool(updateCoroutine); }

private:
    engine::Routine StartWhenReady();
    void Begin();
    engine::Routine TimeBurner();
    engine::Routine DistanceBurner();
    engine::GameObject* Car();

    engine::RoutineHandle updateCoroutine, distanceCoroutine;
};

}  // namespace velmora
