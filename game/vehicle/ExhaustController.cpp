/*
 * Sets the smoke's emission rate from the car's data once the car reports itself prepared.
 */
#include "game/vehicle/ExhaustController.h"

#include "engine/json/FieldTable.h"
#include "engine/render/ParticleSystem.h"
#include "game/vehicle/CarController.h"

namespace velmora {

void ExhaustController::Fields(engine::FieldTable<ExhaustController>& t) { t.Add("exhaust", &ExhaustController::exhaust); }

// The car knows which car it is once it has started.
engine::Routine ExhaustController::SetRateWhenCarIsKnown() {
    engine::Ref<CarController> car = GetComponentInParent<CarController>(true);
    // The wait also ends when there is no car, and the rate then stays as it was.
    co_await engine::Wait::Until([car] { return !car || car->IsPrepared(); });
    if (!exhaust) exhaust = GetComponent<engine::ParticleSystem>();
    // An exhaust rate of 0.3 gives an emission rate of 30.
    if (engine::ParticleSystem* smoke = exhaust.Get(); smoke && car) smoke->emissionRate = car->carInfo.GetExhaustRate() * 100;
}

}  // namespace velmora
