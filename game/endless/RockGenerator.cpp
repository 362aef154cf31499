/*
 * Releases a limited run of pooled rocks when the car enters the trigger. Start draws the pool and
 * the rock count, and the trigger then starts two routines: one spawns rocks at intervals, the
 * other waits for the car to get far enough ahead. DestroyAllRocks ends the run and resets the
 * shared count and flag, so that the trigger can fire again.
 */
#include "game/endless/RockGenerator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/Pools.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/level/RockController.h"

namespace velmora {

void RockGenerator::Fields(engine::FieldTable<RockGenerator>& t) {
    t.Add("frequency", &RockGenerator::frequency)
        .Add("minRockCount", &RockGenerator::minRockCount)
        .Add("maxRockCount", &RockGenerator::maxRockCount)
        .Add("force", &RockGenerator::force)
        .Add("rockSize", &RockGenerator::rockSize)
        .Add("rockPoolList", &RockGenerator::rockPoolList);
}

void RockGenerator::Start() {
    if (rockPoolList.empty()) rockPoolList = {VelmoraConstants::POOL_ROCK_GRAY, VelmoraConstants::POOL_ROCK_MAGENTA};
    poolName = rockPoolList[size_t(engine::Random::Range(0, int(rockPoolList.size())))];
    // The upper bound of an integer range is excluded, hence the + 1: limits 1 and 3 draw 1, 2 or
    // 3.
    totalRockCount = engine::Random::Range(minRockCount, maxRockCount + 1);
}

void RockGenerator::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Rigidbody2D* body = other.attachedRigidbody();
    // A collider that belongs to a body is judged by the body's object, so a part attached to the
    // car's body counts as the car.
    engine::GameObject* toucher = body ? body->gameObject() : other.gameObject();
    if (isStarted || !toucher->CompareTag(VelmoraConstants::TAG_CAR)) return;
    isStarted = true;
    StartRoutine(WatchCar());
    generateRoutine = StartRoutine(GenerateRocks());
}

engine::Routine RockGenerator::GenerateRocks() {
    while (rockCount < totalRockCount) {
        GenerateRock();
        co_await engine::Wait::Seconds(frequency);
    }
}

void RockGenerator::GenerateRock() {
    engine::GameObject* rock = engine::Pools::Get().Spawn(poolName);
    // A failed spawn is not counted, so GenerateRocks tries again after the next wait.
    if (!rock) return;
    rock->transform().SetPosition(transform().position());
    if (auto* controller = rock->GetComponent<RockController>()) {
        controller->force = force;
        controller->rockSize = rockSize;
        controller->RefreshRock();
    }
    rockList.emplace_back(rock);
    ++rockCount;
}

engine::Routine RockGenerator::WatchCar() {
    while (true) {
        co_await engine::Wait::Seconds(1);
        engine::GameObject* followed = Car();
        // Checked once a second and along x only: a generator at 40 clears its rocks once the car
        // is beyond 140.
        if (followed && followed->transform().position().x - transform().position().x > kCarPastDistance) {
            DestroyAllRocks();
            co_return;
        }
    }
}

engine::GameObject* RockGenerator::Car() {
    if (!car) car = engine::Engine::Current().FindWithTag(VelmoraConstants::TAG_CAR);
    return car.Get();
}

RockSettings RockGenerator::GetRockSettings() const { return {frequency, minRockCount, maxRockCount, rockSize}; }

void RockGenerator::SetRockSettings(const RockSettings& settings) {
    frequency = settings.frequency;
    minRockCount = settings.minRockCount;
    maxRockCount = settings.maxRockCount;
    rockSize = settings.rockSize;
}

void RockGenerator::DestroyAllRocks() {
    // The spawning routine stops first, so it cannot add rocks to the list after it has been
    // cleared.
    StopRoutine(generateRoutine);
    for (const auto& rock : rockList)
        if (engine::GameObject* r = rock.Get()) engine::Pools::Get().Despawn(r);
    rockList.clear();
    rockCount = 0;
    isStarted = false;
}

}  // namespace velmora
