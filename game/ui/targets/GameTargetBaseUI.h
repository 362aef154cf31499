#pragma once
// One row of the level's target panel: the progress towards one target as "value / target", a bar and a
// tick once it is met. The four kinds differ only where their target reads differently.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/settings/LevelInfo.h"

namespace engine {
class GameObject;
class Image;
class Text;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class GameTargetBaseUI : public engine::Component {
public:
    static constexpr float kPromoteScale = 1.2f, kPromoteSeconds = 0.25f;

    engine::Ref<engine::Text> targetText;
    engine::Ref<engine::GameObject> tick;       // optional
    engine::Ref<engine::Image> progressBar;     // optional
    LevelTarget levelTarget;                    // its targetType, set in the scene, names the row's target
    int currentValue = 0;
    bool isCompleted = false;

    static void Fields(engine::FieldTable<GameTargetBaseUI>& t);

    void Start() override;
    virtual void SetCurrentValue(int value);
    virtual void SetLevelTarget(const LevelTarget& lt) { levelTarget = lt; }
    virtual bool CheckTarget() const { return currentValue >= levelTarget.target; }
    virtual void TargetCompleted();
    virtual void ResetTarget();
    virtual void PromoteUI();
    void ApplyDifficultySegment(int target);

protected:
    void SetText(const std::string& text);
    void SetFill(float amount);
    void ShowTick(bool show);
};

class GameTargetCollectCoinUI : public GameTargetBaseUI {
public:
    static void Fields(engine::FieldTable<GameTargetCollectCoinUI>& t);
};

class GameTargetFlipUI : public GameTargetBaseUI {
public:
    static void Fields(engine::FieldTable<GameTargetFlipUI>& t);
};

// The length drawn against the budget: met without a tick, since reaching it is no achievement.
class GameTargetDrawLimitUI : public GameTargetBaseUI {
public:
    static void Fields(engine::FieldTable<GameTargetDrawLimitUI>& t);
    void TargetCompleted() override { isCompleted = true; }
};

// The seconds left, red and pulsing from five down.
class GameTargetTimeLimitUI : public GameTargetBaseUI {
public:
    static constexpr int kWarnSeconds = 5;

    engine::Color originalColor;
    int segmentIncreaseAmount = 0;

    static void Fields(engine::FieldTable<GameTargetTimeLimitUI>& t);

    void Awake() override;
    void SetCurrentValue(int value) override;
    bool CheckTarget() const override { return currentValue == 0; }
    void ResetTarget() override;
    void ApplySegmentValue(int amount);
};

}  // namespace velmora
