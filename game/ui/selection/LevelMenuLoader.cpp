/*
 * Moves the road map's scroller to the current level and starts that level from the play button.
 * Start binds the button and launches a routine that waits one frame, finds the current level's
 * slot among the children and then tweens the scroller's horizontal position.
 */
#include "game/ui/selection/LevelMenuLoader.h"

#include "engine/json/FieldTable.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"
#include "game/garage/ButtonBinding.h"
#include "game/level/LevelManager.h"
#include "game/ui/selection/RoadMap.h"
#include "game/ui/selection/RoadMapSlotUI.h"

#include <algorithm>

namespace velmora {

namespace {
constexpr int kLevelsShownAtStart = 10;
constexpr float kScrollSeconds = 1;
}  // namespace

void LevelMenuLoader::Fields(engine::FieldTable<LevelMenuLoader>& t) {
    t.Add("scroll", &LevelMenuLoader::scroll).Add("startButton", &LevelMenuLoader::startButton);
}

void LevelMenuLoader::Start() {
    BindButton(startButton.Get(), this, &LevelMenuLoader::StartButtonClicked);
    StartRoutine(ScrollToCurrentLevel());
}

// The level's share of the whole map as a scroll position: level 18 of 45 gives 0.4. The clamp
// keeps levels past 45 at the right end.
float LevelMenuLoader::ScrollTarget(int currentLevel) {
    return std::clamp(static_cast<float>(currentLevel) / RoadMap::LEVEL_COUNT, 0.0f, 1.0f);
}

engine::Routine LevelMenuLoader::ScrollToCurrentLevel() {
    co_await engine::Wait::NextFrame();
    if (!scroll) co_return;
    const int current = LevelManager::Instance()->GetCurrentLevel();
    for (RoadMapSlotUI* slot : gameObject()->GetComponentsInChildren<RoadMapSlotUI>(true))
        if (slot->level == current) currentLevelSlot = slot;
    // The slot only decides whether to scroll at all; the target comes from the level number, so
    // level 10 stays put and level 11 glides.
    if (current <= kLevelsShownAtStart || !currentLevelSlot) co_return;
    scrollTween = engine::Tweens::To<engine::ScrollRect, float>(
        scroll.Get(), [](engine::ScrollRect& s) { return s.horizontalNormalizedPosition(); },
        [](engine::ScrollRect& s, float x) { s.SetHorizontalNormalizedPosition(x); }, ScrollTarget(current),
        kScrollSeconds);
}

void LevelMenuLoader::StartButtonClicked() { RoadMap::StartLevel(LevelManager::Instance()->GetCurrentLevel()); }

}  // namespace velmora
