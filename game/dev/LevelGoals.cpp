#include "game/dev/LevelGoals.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/settings/LevelInfo.h"
#include "game/drawing/DrawingBlockerController.h"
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
namespace {

// The enabled components of that kind on one object, as a scene-wide search finds them.
template <class T> std::vector<T*> Enabled(const engine::GameObject& go) {
    std::vector<T*> found = go.GetComponents<T>();
    std::erase_if(found, [](T* t) { return !static_cast<engine::Component*>(t)->enabled(); });
    return found;
}

}  // namespace

// One walk over the scene for what every drive needs, and one more for a level's goals: the scene is large
// and the planner asks often.
void LevelGoals::Refresh() {
    goals.clear();
    loops.clear();
    sweeps.clear();
    engine::Engine& scene = engine::Engine::Current();
    std::vector<engine::Rect> areas;
    GameTargetController* targets = nullptr;
    scene.VisitAll(false, [&](const engine::GameObject& go) {
        for (DrawingBlockerController* blocker : Enabled<DrawingBlockerController>(go))
            if (auto* box = blocker->GetComponent<engine::BoxCollider2D>()) areas.push_back(box->bounds());
        for (LoopGate* loop : Enabled<LoopGate>(go)) loops.push_back(loop->transform().position().x);
        if (auto* found = go.GetComponent<GameTargetController>(); !targets && found && found->enabled()) targets = found;
        return true;
    });
    blockers.SetAreas(std::move(areas));
    const LevelInfo* level = targets ? targets->levelInfo : nullptr;
    if (level) FindLevelGoals(*level);
}

void LevelGoals::FindLevelGoals(const LevelInfo& level) {
    bool stars = !level.HasLevelTarget(GameTargetType::DrawLimit);
    bool coins = level.HasLevelTarget(GameTargetType::CollectCoins);
    std::vector<Goal> starGoals, coinGoals, keyGoals, skullGoals;
    engine::Engine::Current().VisitAll(false, [&](const engine::GameObject& go) {
        if (stars)
            for (LevelStarController* star : Enabled<LevelStarController>(go))
                if (!star->isCollected && star->sprite && star->sprite->enabled()) starGoals.push_back({star->transform().position().xy()});
        if (coins)
            for (InventoryItemController* coin : Enabled<InventoryItemController>(go))
                if (!coin->isCollected && coin->itemType == InventoryItemType::Coin) coinGoals.push_back({coin->transform().position().xy()});
        for (KeyController* key : Enabled<KeyController>(go))
            if (!key->isCollected) keyGoals.push_back({key->transform().position().xy()});
        for (SkullController* skull : Enabled<SkullController>(go)) skullGoals.push_back({skull->transform().position().xy(), true});
        for (ShurikenController* blade : Enabled<ShurikenController>(go))
            if (!blade->isDestroyRequested) sweeps.push_back(blade->Sweep());
        return true;
    });
    for (std::vector<Goal>* kind : {&starGoals, &coinGoals, &keyGoals, &skullGoals}) goals.insert(goals.end(), kind->begin(), kind->end());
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
