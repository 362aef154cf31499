#include "game/dev/LevelGoals.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/settings/LevelInfo.h"
#include "game/level/GameTargetController.h"
#include "game/level/InventoryItemController.h"
#include "game/level/KeyController.h"
#include "game/level/LevelStarController.h"
#include "game/level/LoopGate.h"
#include "game/level/RockController.h"
#include "game/level/ShurikenController.h"
#include "game/level/SkullController.h"

#include <algorithm>
#include <cmath>

namespace velmora {

void LevelGoals::Refresh() {
    goals.clear();
    loops.clear();
    blades.clear();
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
    for (RockController* rock : scene.FindObjectsOfType<RockController>()) {  // a falling one is read once it lies
        engine::Rigidbody2D* body = rock->rgBody.Get();
        auto* circle = rock->GetComponent<engine::CircleCollider2D>();
        if (!body || !circle || body->velocity().Magnitude() >= kRockAtRest) continue;
        goals.push_back({body->position(), true, circle->radius * rock->transform().lossyScale().x + kOverRock});
    }
    for (ShurikenController* blade : scene.FindObjectsOfType<ShurikenController>())
        if (!blade->isDestroyRequested) blades.emplace_back(blade);
}

bool LevelGoals::InLoop(float x) const {
    return std::any_of(loops.begin(), loops.end(), [x](float middle) { return std::fabs(x - middle) < kLoopReach; });
}

void LevelGoals::Mark(std::vector<GroundSample>& samples, float tolerance, const Approach& car) {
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
            else if (!samples[i].height || goal.at.y - *samples[i].height < kHazardHeight) raise(i, goal.at.y + goal.clear);
        }
    }
    RaiseOverSweeps(samples, car);
    blockers.Raise(samples);
}

// A low blade is passed over the top of its whole path, whenever the car comes, unless all of that path lies
// high enough over the ground for the car to drive under it. A taller swing is timed: where the blade will
// be while the car passes under its path decides whether the car drives under it (it is high enough then)
// or over it (low enough then for a road over it to be within reach); otherwise it is taken as it comes
// (a blade costs fuel, not the drive). The ground it is judged by is the lowest near it.
void LevelGoals::RaiseOverSweeps(std::vector<GroundSample>& samples, const Approach& car) {
    for (const engine::Ref<ShurikenController>& live : blades) {
        ShurikenController* blade = live.Get();
        if (!blade || blade->isDestroyRequested) continue;
        engine::Rect sweep = blade->Sweep();
        std::optional<float> ground;
        for (const GroundSample& sample : samples)
            if (sample.height && sample.x > sweep.xMin() - kSweepNear && sample.x < sweep.xMax() + kSweepNear)
                ground = std::min(ground.value_or(*sample.height), *sample.height);
        if (!ground || sweep.yMin() - *ground >= kHazardHeight) continue;
        std::optional<float> over = sweep.yMax() + kClear;
        if (*over - *ground > kSweepReach) over = TimedClearance(*blade, *ground, car);
        if (!over) continue;
        for (size_t i = 0; i < samples.size(); ++i)
            if (samples[i].x >= sweep.xMin() - kClearWidth && samples[i].x <= sweep.xMax() + kClearWidth)
                samples[i].clearAbove = std::max(samples[i].clearAbove.value_or(*over), *over);
    }
}

// Judged from the car near enough for a fair guess of when it gets there, again at every plan, the guess
// growing better, until the road is to go over the blade: that is kept, as a line half drawn for one plan
// and finished for another would meet the blade halfway.
std::optional<float> LevelGoals::TimedClearance(ShurikenController& blade, float ground, const Approach& car) {
    for (const Timing& timing : timings)
        if (timing.blade.Get() == &blade) return timing.over;
    if (blade.Sweep().xMin() - car.frontX > kDecideAt) return std::nullopt;
    std::optional<float> over = Judge(blade, ground, car);
    if (over) timings.push_back({engine::Ref<ShurikenController>(&blade), *over});
    return over;
}

// The road's height over a tall swing as the car will find it: none to drive under it on the ground.
std::optional<float> LevelGoals::Judge(const ShurikenController& blade, float ground, const Approach& car) const {
    engine::Rect sweep = blade.Sweep();
    float speed = std::max(car.speed, 1.0f);
    float from = (sweep.xMin() - car.frontX) / speed - kTimingSlack, to = (sweep.xMax() - car.backX) / speed + kTimingSlack;
    if (to < 0) return std::nullopt;  // the car is past it
    float lowest = sweep.yMax(), highest = sweep.yMin();
    for (float t = std::max(from, 0.0f); t <= to; t += kTimingStep) {
        float y = blade.CentreIn(t).y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    float r = blade.Radius();
    if (lowest - r - ground >= kHazardHeight) return std::nullopt;          // high all the while: under it
    float over = highest + r + kWheelBelow;
    float climb = car.bottom + kTimedClimb * (sweep.xMin() - kClearWidth - car.frontX);  // the most a road rises by then
    if (over - ground <= kSweepReach && over <= climb) return std::max(over, ground);  // low all the while: over it
    return std::nullopt;
}

}  // namespace velmora
