/*
 * Sets up the selected level's targets and judges the attempt by them. SetLevel builds the limits
 * and the panel, and ApplyDifficultySegmentParameters may then lengthen those limits, so it has to
 * come second. CheckResult compares coins and flips and passes the verdict to the car. The result
 * arrives in ReportLevelResult, which keeps it in lastResult, where DriveRecorder sees that the
 * level has ended, and passes it on to the level manager.
 */
#include "game/level/GameTargetController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/settings/LevelInfo.h"
#include "game/level/LevelManager.h"
#include "game/drawing/DrawLimitController.h"
#include "game/level/GameTargetWidget.h"
#include "game/level/TimeLimitController.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarFlipController.h"

#include <string>

namespace velmora {
namespace {

// Adds the percentage and drops the fraction: 25 percent on 30 gives 37.5, so 37.
int Lengthened(int percent, float value) { return int((float(percent) + 100.0f) / 100.0f * value); }

int HelpPercent(DifficultySegment segment) {
    switch (segment) {
        case DifficultySegment::Easy: return 50;
        case DifficultySegment::Medium: return 25;
        case DifficultySegment::Hard: return 10;
        case DifficultySegment::VeryHard: return 0;
    }
    return 0;
}

}  // namespace

void GameTargetController::Fields(engine::FieldTable<GameTargetController>& t) {
    t.Add("targetUI", &GameTargetController::targetUI).Add("carController", &GameTargetController::carController);
}

void GameTargetController::SetLevel() {
    // Cleared before anything else, since a result left from the last attempt would make
    // DriveRecorder end the new one at once.
    lastResult.reset();
    levelInfo = GameManager::IsManagerActive() ? GameManager::Instance()->selectedLevel : nullptr;
    if (!levelInfo) {
        ShowTargetUI(false);
        return engine::Destroy(this);
    }
    // SetLevel runs again on a restart, so the old limits go first; otherwise a second set would
    // be added beside them.
    RemoveLimits();
    if (const LevelTarget* draw = levelInfo->GetLevelTarget(GameTargetType::DrawLimit)) {
        auto* limit = gameObject()->AddComponent<DrawLimitController>();
        limit->target = float(draw->target);
        drawLimitController = limit;
    }
    if (const LevelTarget* time = levelInfo->GetLevelTarget(GameTargetType::TimeLimit)) {
        auto* limit = gameObject()->AddComponent<TimeLimitController>();
        timeLimitController = limit;
        limit->StartTimer(float(time->target));
    }
    starCount = 0;
    ShowTargetUI(!levelInfo->targetList.empty());
    if (!levelInfo->targetList.empty())
        if (IGameTargetUI* widget = TargetUI()) widget->RefreshLevel();
}

void GameTargetController::RemoveLimits() {
    // Removed immediately, so that no old limit is still on the object when SetLevel adds the new
    // ones.
    if (auto* draw = GetComponent<DrawLimitController>()) engine::DestroyImmediate(draw);
    if (auto* time = GetComponent<TimeLimitController>()) engine::DestroyImmediate(time);
    drawLimitController = nullptr;
    timeLimitController = nullptr;
}

// Both limits were rebuilt from the catalogue by SetLevel just before, so the help never adds up.
void GameTargetController::ApplyDifficultySegmentParameters(DifficultySegment diffSegment) {
    int percent = HelpPercent(diffSegment);
    if (percent == 0) return;
    if (TimeLimitController* time = timeLimitController.Get()) {
        int duration = Lengthened(percent, time->target);
        time->StartTimer(float(duration));
        if (IGameTargetUI* widget = TargetUI()) widget->ApplyDifficultySegmentForTarget(GameTargetType::TimeLimit, duration);
    }
    if (DrawLimitController* draw = drawLimitController.Get()) {
        // A budget of 80 with 50 percent help becomes 120; the panel is told the same whole number
        // that the limit uses.
        int budget = Lengthened(percent, draw->target);
        draw->target = float(budget);
        if (IGameTargetUI* widget = TargetUI()) widget->ApplyDifficultySegmentForTarget(GameTargetType::DrawLimit, budget);
    }
}

void GameTargetController::LevelStarCollected() {
    // Raised before the sound is chosen, so the first star plays the effect ending in 1.
    starCount += 1;
    if (AudioManager::IsManagerActive())
        AudioManager::Instance()->PlayAudioEffect(STAR_SOUND_PREFIX + std::to_string(starCount));
}

// Draw and time limits play no part here: reaching the finish within them is a success.
void GameTargetController::CheckResult() {
    CarController* car = Car();
    if (!car || !levelInfo) return;
    int coins = car->GetCollectedCoins();
    CarFlipController* flipCounter = FlipController();
    // A car without a flip counter counts as having made no flips, so it misses a flip target
    // above zero.
    int flips = flipCounter ? flipCounter->GetFlipCount() : 0;
    bool isSucceed = true;
    // Stays at Crash when both targets are met, so the reason means something only together with a
    // false isSucceed.
    LevelFailReason failReason = LevelFailReason::Crash;
    if (const LevelTarget* coin = levelInfo->GetLevelTarget(GameTargetType::CollectCoins)) {
        isSucceed = coins >= coin->target;
        if (coins < coin->target) failReason = LevelFailReason::Coin;
    }
    if (const LevelTarget* flip = levelInfo->GetLevelTarget(GameTargetType::Flip)) {
        isSucceed = isSucceed && flips >= flip->target;
        // When both targets are missed, the flip reason replaces the coin one: 3 of 5 coins and 0
        // of 2 flips is reported as Flip.
        if (flips < flip->target) failReason = LevelFailReason::Flip;
    }
    car->GameOverForTargetType(failReason, int(car->GetDistance()), isSucceed);
}

void GameTargetController::ReportLevelResult(const LevelResult& result) {
    // Kept for a watched run as well, because the recorder needs it to see the end.
    lastResult = result;
    if (levelInfo && LevelManager::IsManagerActive() && !GameManager::IsSpectating())  // a watched run counts for nothing
        LevelManager::Instance()->ReportGameResult(levelInfo->levelId, result.score, result.starCount, result.isSucceed);
}

CarController* GameTargetController::Car() {
    if (!carController) carController = engine::Engine::Current().FindObjectOfType<CarController>();
    return carController.Get();
}

CarFlipController* GameTargetController::FlipController() {
    // Looked up through the car and tried again on later calls for as long as nothing was found.
    if (!carFlipController)
        if (CarController* car = Car()) carFlipController = car->GetComponent<CarFlipController>();
    return carFlipController.Get();
}

// The scene holds the panel as a plain component; the cast gives null if none is set or it lacks
// the interface, so callers check before use.
IGameTargetUI* GameTargetController::TargetUI() const { return dynamic_cast<IGameTargetUI*>(targetUI.Get()); }

void GameTargetController::ShowTargetUI(bool show) {
    if (engine::Component* widget = targetUI.Get()) widget->gameObject()->SetActive(show);
}

}  // namespace velmora
