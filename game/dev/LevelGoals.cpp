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
#include "game/level/ShurikenController.h"
#include "game/level/SkullController.h"

#include <algorithm>
#include <cmath>

namespace velmora {

void LevelGoals::Refresh() {
    goals.clear();
    loops.clear();
    sweeps.clear();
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
    for (ShurikenController* blade : scene.FindObjectsOfType<ShurikenController>())
        if (!blade->isDestroyRequested) sweeps.push_back(blade->Sweep());
}

bool LevelGoals::InLoop(float x) const {
    return std::any_of(loops.begin(), loops.end(), [x](float middle) { return std::fabs(x - middle) < kLoopReach; });
}

void LevelGoals::Mark(std::vector<GroundSample>& samples, float tolerance) const {
    auto raise = [&](size_t i, float height) {
        GroundSample& sample = samples[i];
        if (sample.height && height <= *sample.height + tolerance) return;  // the road on the ground gets there anyway
        sample.clearAbove = std::max(sample.clearAbove.value_or(height), height);
    };
    for (const Goal& goal : goals) {
        float width = goal.hazard ? kClearWidth : kReachWidth;
        for (size_t i = 0; i < samples.size(); ++i) {
            if (std::fabs(samples[i].x - goal.at.x) > width) continue;
            if (!goal.hazard) raise(i, goal.at.y - kReach);
            else if (!samples[i].height || goal.at.y - *samples[i].height < kHazardHeight) raise(i, goal.at.y + kClear);
        }
    }
    RaiseOverSweeps(samples);
    blockers.Raise(samples);
}

// A blade is passed over the top of its whole path, whenever the car comes: unless all of that path lies
// high enough over the ground for the car to drive under it, or its top is out of reach of a road (a tall
// swing is taken as it comes: a blade costs fuel, not the drive). The ground it is judged by is the lowest
// near it.
void LevelGoals::RaiseOverSweeps(std::vector<GroundSample>& samples) const {
    for (const engine::Rect& sweep : sweeps) {
        std::optional<float> ground;
        for (const GroundSample& sample : samples)
            if (sample.height && sample.x > sweep.xMin() - kSweepNear && sample.x < sweep.xMax() + kSweepNear)
                ground = std::min(ground.value_or(*sample.height), *sample.height);
        float over = sweep.yMax() + kClear;
        if (!ground || sweep.yMin() - *ground >= kHazardHeight || over - *ground > kSweepReach) continue;
        for (size_t i = 0; i < samples.size(); ++i)
            if (samples[i].x >= sweep.xMin() - kClearWidth && samples[i].x <= sweep.xMax() + kClearWidth)
                samples[i].clearAbove = std::max(samples[i].clearAbove.value_or(over), over);
    }
}

}  // namespace velmora
