/*
 * Lays a row of pooled bricks when the component starts. A probe brick gives the width, then
 * GenerateBrick puts each index that much further along the generator's own x axis. brickList
 * holds the bricks by reference until DestroyAllBricks prepares them for the pool and hands them
 * back.
 */
#include "game/endless/BrickGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/pool/Pools.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/level/BrickController.h"

namespace velmora {

void BrickGenerator::Fields(engine::FieldTable<BrickGenerator>& t) {
    t.Add("brickCount", &BrickGenerator::brickCount).Add("isFragile", &BrickGenerator::isFragile);
}

// One brick is spawned to measure its box and handed back at once; then the row is laid.
void BrickGenerator::Start() {
    engine::Pools& pools = engine::Pools::Get();
    if (engine::GameObject* probe = pools.Spawn(VelmoraConstants::POOL_BRICK)) {
        if (auto* box = probe->GetComponent<engine::BoxCollider2D>()) {
            // The box size is in the brick's own units, so the scale is applied: a box 2 wide at
            // scale 0.5 gives a step of 1.
            engine::Vector3 scale = probe->transform().lossyScale();
            brickSize = {box->size.x * scale.x, box->size.y * scale.y, 0};
        }
        pools.Despawn(probe);
    }
    for (int i = 0; i < brickCount; ++i) GenerateBrick(i);
}

void BrickGenerator::GenerateBrick(int index) {
    engine::GameObject* brick = engine::Pools::Get().Spawn(VelmoraConstants::POOL_BRICK, &transform());
    if (!brick) return;
    engine::Vector3 local = brick->transform().localPosition();
    // With a width of 1.5, index 0 stands at the generator's x and index 3 at 4.5; height and
    // depth stay as spawned.
    brick->transform().SetLocalPosition({brickSize.x * float(index), local.y, local.z});
    if (auto* controller = brick->GetComponent<BrickController>()) controller->isFragile = isFragile;
    brickList.emplace_back(brick);
}

void BrickGenerator::DestroyAllBricks() {
    for (const auto& brick : brickList)
        if (engine::GameObject* b = brick.Get()) {
            if (auto* controller = b->GetComponent<BrickController>()) controller->PrepareForPool();
            engine::Pools::Get().Despawn(b);
        }
    brickList.clear();
}

}  // namespace velmora
