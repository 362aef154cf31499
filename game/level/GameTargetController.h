#pragma once
// The level's targets for one attempt: applies them at set-up and restart (a draw budget, a time limit, the
// target panel's rows), lengthens the limits for a struggling player, counts the level stars picked up,
// checks the coin and flip targets at the finish line, and records the attempt when the car hands on its
// result. Without a selected level (an endless run) it hides the panel and removes itself.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/DifficultySegment.h"
#include "game/vehicle/LevelEnding.h"

#include <optional>

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class CarController;
class CarFlipController;
class DrawLimitController;
class IGameTargetUI;
class LevelInfo;
class TimeLimitController;

class GameTargetController : public engine::Component, public ILevelTargets {
public:
    static constexpr const char* STAR_SOUND_PREFIX = "LevelCompleteStar";

    const LevelInfo* levelInfo = nullptr;  // the selected level, taken at SetLevel
    engine::Ref<CarController> carController;
    engine::Ref<CarFlipController> carFlipController;
    engine::Ref<engine::Component> targetUI;  // implements IGameTargetUI; set in the scene
    engine::Ref<DrawLimitController> drawLimitController;
    engine::Ref<TimeLimitController> timeLimitController;
    int starCount = 0;
    std::optional<LevelResult> lastResult;  // of the attempt under way, once it has ended

    static void Fields(engine::FieldTable<GameTargetController>& t);

    void SetLevel();
    void ApplyDifficultySegmentParameters(DifficultySegment diffSegment);
    void LevelStarCollected();
    void CheckResult();
    int StarCount() const override { return starCount; }
    void ReportLevelResult(const LevelResult& result) override;

    CarController* Car();
    CarFlipController* FlipController();

private:
    IGameTargetUI* TargetUI() const;
    void ShowTargetUI(bool show);
    void RemoveLimits();
};

}  // namespace velmora
