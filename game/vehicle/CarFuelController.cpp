#include "game/vehicle/CarFuelController.h"

#include "engine/core/Engine.h"
#include "engine/json/FieldTable.h"
#include "game/core/GameManager.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/economy/InventoryManager.h"

namespace velmora {

void CarFuelController::Fields(engine::FieldTable<CarFuelController>& t) {
    t.Add("car", &CarFuelController::car).Add("fuelConsumption", &CarFuelController::fuelConsumption);
}

// The game manager is ready long before a drive; only a car made during start-up waits for it.
void CarFuelController::Start() {
    if (GameManager::IsManagerActive() && GameManager::Instance()->IsReady()) Begin();
    else StartRoutine(StartWhenReady());
}

engine::Routine CarFuelController::StartWhenReady() {
    co_await GameManager::WaitForActivation();
    Begin();
}

void CarFuelController::Begin() {
    if (engine::GameObject* c = Car()) startPosition = c->transform().position().xy();
    RestartFuelController();
}

engine::GameObject* CarFuelController::Car() {
    if (!car) car = engine::Engine::Current().FindWithTag(VelmoraConstants::TAG_CAR);
    return car.Get();
}

void CarFuelController::StartFuelController() {
    updateCoroutine = StartRoutine(TimeBurner());
    distanceCoroutine = StartRoutine(DistanceBurner());
}

void CarFuelController::StopFuelController() {
    StopRoutine(updateCoroutine);
    StopRoutine(distanceCoroutine);
}

void CarFuelController::RestartFuelController() {
    StopFuelController();
    StartFuelController();
}

void CarFuelController::DecreaseFuel() {
    if (InventoryManager::IsManagerActive())
        InventoryManager::Instance()->DecreaseInventoryItem(InventoryItemType::Fuel, 1);
}

engine::Routine CarFuelController::TimeBurner() {
    while (true) {
        co_await engine::Wait::Seconds(kSecondsPerUnit);
        DecreaseFuel();
    }
}

// Any movement counts, backwards, falling and being moved by a revive too; what passes the threshold in
// the frame that takes a unit is dropped.
engine::Routine CarFuelController::DistanceBurner() {
    while (true) {
        co_await engine::Wait::EndOfFrame();
        engine::GameObject* c = Car();
        if (!c) continue;
        engine::Vector2 now = c->transform().position().xy();
        cummulativeDist += engine::Vector2::Distance(now, startPosition);
        if (cummulativeDist > float(fuelConsumption)) {
            DecreaseFuel();
            cummulativeDist = 0;
        }
        startPosition = now;
    }
}

}  // namespace velmora
