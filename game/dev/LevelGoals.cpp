#include "game/dev/LevelGoals.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/settings/LevelInfo.h"
#include "game/level/GameTargetController.h"
#include "game/level/InventoryItemController.h"
#include "game/level/KeyController.h"
#include "game/level/LevelStarController.h"
#include "game/level/LoopGate.h"
#include "game/level/SkullController.h"

#include <algorithm>
#include <cmath>

namespace velmora {

void LevelGoals::Refresh() {
    goals.clear();
    loops.clear();
    blockers.Refresh();
    engine::Engine& scene = engine::Engine::Current();
    for (LoopGate* loop : scene.FindObjectsOfType<LoopGate>()) loops.push_back(loop->transform().position().x);
    auto* targets = scene.FindObjectOfType<GameTargetController>();
    const LevelInfo* level = targets ? targets->levelInfo : nullptr;
    if (!level) return;
    bool budget = level->HasLevelTarget(GameTargetType::DrawLimit);
    if (!budget)
        for (LevelStarController* star : scene.FindObjectsOfType<LevelStarController>())
            if (!star->isCollected && star->sprite && star->sprite->enabled()) goals.push_back({star->transform().position().xy()});
    if (level->HasLevelTarget(GameTargetType::CollectCoins))
        for (InventoryItemController* coin : scene.FindObjectsOfType<InventoryItemController>())
            if (!coin->isCollected && coin->itemType == InventoryItemType::Coin) goals.push_back({coin->transform().position().xy()});
    for (KeyController* key : scene.FindObjectsOfType<KeyController>())
        if (!key->isCollected) goals.push_back({key->transform().position().xy()});
    for (SkullController* skull : scene.FindObjectsOfType<SkullController>())
        goals.push_back({skull->transform().position().xy(), true});
}

bool LevelGoals::InLoop(float x) const {
    return std::any_of(loops.begin(), loops.end(), [x](float middle) { return std::fabs(x - middle) < kLoopReach; });
}

std::vector<std::optional<float>> LevelGoals::Floors(const std::vector<GroundSample>& samples) const {
    std::vector<std::optional<float>> floors(samples.size());
    auto raise = [&](size_t i, float height) { floors[i] = std::max(floors[i].value_or(height), height); };
    for (const Goal& goal : goals) {
        float width = goal.hazard ? kClearWidth : kReachWidth;
        for (size_t i = 0; i < samples.size(); ++i) {
            if (std::fabs(samples[i].x - goal.at.x) > width) continue;
            if (!goal.hazard) raise(i, goal.at.y - kReach);
            else if (!samples[i].height || goal.at.y - *samples[i].height < kHazardHeight) raise(i, goal.at.y + kClear);
        }
    }
    blockers.Raise(samples, floors);
    return floors;
}

}  // namespace velmora
