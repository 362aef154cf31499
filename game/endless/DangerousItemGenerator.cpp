/*
 * Spawns pooled blades between two points of the road and keeps track of them in shurikenList. A
 * blade leaves the list in one of two ways: its onCollect callback reports it to DestroyShuriken,
 * or ReleasePassed finds it left of the given x and sends it back to the pool.
 */
#include "game/endless/DangerousItemGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/pool/Pools.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/level/ShurikenController.h"

#include <limits>

namespace velmora {

engine::Vector3 DangerousItemGenerator::GetDangerousItemPosition(engine::Vector3 startPosition, engine::Vector3 endPosition) {
    // A fifth of the way from start to end: 100 and 200 give 120. The height is random between -5
    // and 5, whatever the two points have.
    return {startPosition.x + (endPosition.x - startPosition.x) * 0.2f, engine::Random::Range(-5.0f, 5.0f), -2};
}

void DangerousItemGenerator::GenerateDangerousItem(engine::Vector3 startPosition, engine::Vector3 endPosition, int itemIndex) {
    engine::GameObject* blade = engine::Pools::Get().Spawn(VelmoraConstants::POOL_SHURIKEN, &transform());
    auto* controller = blade ? blade->GetComponent<ShurikenController>() : nullptr;
    if (!controller) {
        if (blade) engine::Pools::Get().Despawn(blade);
        return engine::Log::Error("DangerousItemGenerator: the pool '{}' gives no blade", VelmoraConstants::POOL_SHURIKEN);
    }
    blade->transform().SetPosition(GetDangerousItemPosition(startPosition, endPosition));
    // The callback holds a reference and not a bare pointer, so a blade that outlives this
    // generator finds nothing to call.
    engine::Ref<DangerousItemGenerator> self(this);
    controller->onCollect = [self](engine::GameObject* hit) {
        if (DangerousItemGenerator* generator = self.Get()) generator->DestroyShuriken(hit);
    };
    controller->itemIndex = itemIndex;
    // Runs after the position, the callback and the index are set, so the blade is not reset with
    // values left from an earlier use.
    controller->ResetInformation();
    std::erase_if(shurikenList, [](const engine::Ref<engine::GameObject>& b) { return !b; });
    shurikenList.emplace_back(blade);
}

void DangerousItemGenerator::DestroyShuriken(engine::GameObject* shurikenGO) {
    // Only the list entry goes here, along with entries whose blade is gone; despawning here too
    // would hand the blade back twice.
    std::erase_if(shurikenList, [&](const engine::Ref<engine::GameObject>& b) { return !b || b.Get() == shurikenGO; });
}

// With infinity as the limit each live blade counts as passed, so the list ends up empty.
void DangerousItemGenerator::ResetDangerousItemGenertor() { ReleasePassed(std::numeric_limits<float>::infinity()); }

void DangerousItemGenerator::ReleasePassed(float x) {
    std::erase_if(shurikenList, [x](const engine::Ref<engine::GameObject>& blade) {
        engine::GameObject* b = blade.Get();
        // A blade exactly at x is kept, while a missing one is dropped without touching the pool.
        if (b && b->transform().position().x >= x) return false;
        if (b) {
            if (auto* controller = b->GetComponent<ShurikenController>()) controller->PrepareForPool();
            engine::Pools::Get().Despawn(b);
        }
        return true;
    });
}

}  // namespace velmora
