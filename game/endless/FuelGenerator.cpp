/*
 * Places a pack of pooled fuel cans between two gates and clears it away once the camera is well
 * past. GenerateFuelPack sets place and value, Start fills the slots, and a routine watches the
 * distance to the camera. fuelList holds the cans still out, and each way of removing a can goes
 * through it.
 */
#include "game/endless/FuelGenerator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/core/Random.h"
#include "engine/json/FieldTable.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/endless/PickupSlots.h"

namespace velmora {

void FuelGenerator::Fields(engine::FieldTable<FuelGenerator>& t) {
    t.Add("fuelValue", &FuelGenerator::fuelValue).Add("slotList", &FuelGenerator::slotList);
}

// Spreads the pack around the midpoint: between gates at x 100 and 140 it lands from 110 to 130.
engine::Vector3 FuelGenerator::GetFuelPackPosition(engine::Vector3 startPosition, engine::Vector3 endPosition) {
    float x = (startPosition.x + endPosition.x) / 2 + engine::Random::Range(-10.0f, 10.0f);
    return {x, engine::Random::Range(-4.0f, 4.0f), -2};
}

// Has to run before Start, because the cans get fuelValue when the slots are filled.
void FuelGenerator::GenerateFuelPack(engine::Vector3 startPosition, engine::Vector3 endPosition, int itemValue) {
    transform().SetPosition(GetFuelPackPosition(startPosition, endPosition));
    fuelValue = itemValue;
}

void FuelGenerator::Start() {
    RefreshFuelPack();
    StartRoutine(LeaveWhenPassed());
}

// A pack the camera has left 30 units behind hands its cans back and goes, as the gates do.
engine::Routine FuelGenerator::LeaveWhenPassed() {
    while (true) {
        co_await engine::Wait::Seconds(1);
        engine::Camera* camera = engine::Camera::main();
        if (camera && camera->transform().position().x - transform().position().x > kBehindCamera) {
            // The cans go back while fuelList still knows them; after the pack is destroyed nobody
            // could return them.
            ResetFuelGenerator();
            engine::Destroy(gameObject());
            co_return;
        }
    }
}

void FuelGenerator::RefreshFuelPack() {
    // The callback holds a reference instead of this, so a can collected after its pack has gone
    // finds no pack and does nothing.
    engine::Ref<FuelGenerator> self(this);
    auto collect = [self](engine::GameObject* can) {
        if (FuelGenerator* pack = self.Get()) pack->DestroyFuel(can);
    };
    for (const auto& slot : slotList)
        if (engine::GameObject* can = FillSlot(slot.Get(), VelmoraConstants::POOL_FUEL, fuelValue, collect))
            fuelList.emplace_back(can);
}

void FuelGenerator::DestroyFuel(engine::GameObject* fuelGO) {
    std::erase_if(fuelList, [&](const engine::Ref<engine::GameObject>& c) { return !c || c.Get() == fuelGO; });
    DespawnPickup(fuelGO);
}

void FuelGenerator::ResetFuelGenerator() {
    for (const auto& can : fuelList) DespawnPickup(can.Get());
    // Clearing the list lets PrepareForPool call this again without handing a can back twice.
    fuelList.clear();
}

}  // namespace velmora
