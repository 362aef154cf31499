/*
 * Shows the end of an endless run and pays its distance bonus. SetGameResults wakes the hidden
 * pop-up, stores the run's figures, credits the bonus, then passes the same figures to the
 * counting labels, the motivation line and the video button. The stored high-score flag is read
 * again by RestartGame, which may open a rating prompt or go to the map selection instead of
 * starting another run.
 */
#include "game/ui/results/GameOverPopUp.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/localization/LocalizedUI.h"
#include "game/core/logging/LogManager.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/economy/InventoryManager.h"
#include "game/level/StartRally.h"
#include "game/ui/RewardedVideoButtonUI.h"
#include "game/ui/ScoreAnimatorUI.h"
#include "game/ui/results/RatePrompt.h"
#include "game/economy/AchievementManager.h"

#include <fmt/format.h>

namespace velmora {

void GameOverPopUp::Fields(engine::FieldTable<GameOverPopUp>& t) {
    t.Inherit<PopUpBase>()
        .Add("rewardedVideoButton", &GameOverPopUp::rewardedVideoButton)
        .Add("maxDistanceText", &GameOverPopUp::maxDistanceText)
        .Add("coinText", &GameOverPopUp::coinText)
        .Add("scoreBonusText", &GameOverPopUp::scoreBonusText)
        .Add("motivationLabel", &GameOverPopUp::motivationLabel)
        .Add("restartButton", &GameOverPopUp::restartButton)
        .Add("backButton", &GameOverPopUp::backButton);
}

const char* GameOverPopUp::MotivationKey(int distance) {
    // Tested from the highest threshold down, so the first match wins: 849 fails 1250 and 850 and
    // gets level3. Anything under 200, a negative distance included, falls through to level1.
    if (distance >= 1250) return "ui.popup.gameover.motivation.level5";
    if (distance >= 850) return "ui.popup.gameover.motivation.level4";
    if (distance >= 500) return "ui.popup.gameover.motivation.level3";
    if (distance >= 200) return "ui.popup.gameover.motivation.level2";
    return "ui.popup.gameover.motivation.level1";
}

void GameOverPopUp::Init() {
    PopUpBase::Init();
    engine::Ref<GameOverPopUp> self(this);
    SetCallBackForButton(restartButton.Get(), [self] {
        if (self) self->RestartGame();
    });
    SetCallBackForButton(backButton.Get(), [self] {
        if (self) self->BackToMenuButonClicked();
    });
}

// The bonus is in the inventory before any number has counted up.
void GameOverPopUp::SetGameResults(int coin, int distance, bool highScore) {
    gameObject()->SetActive(true);
    transform().SetAsLastSibling();  // over the heads-up display, which it dims
    maxDistance = distance;
    coinCollected = coin;
    isHighScore = highScore;
    // Without a manager the factor is 0, and so is the bonus. The int cast below drops the
    // fraction: a factor of 0.25 over 503 gives 125.75 and pays 125.
    float factor = GameManager::IsManagerActive() ? GameManager::Instance()->firebaseSettings.ScoreBonusFactor : 0;
    scoreBonus = int(factor * float(distance));
    if (InventoryManager::IsManagerActive())
        InventoryManager::Instance()->IncreaseInventoryItem(InventoryItemType::Coin, scoreBonus);
    // The achievement counts both sums, though only the bonus was added to the inventory here: 40
    // coins picked up and a bonus of 125 report 165.
    AchievementManager::Report(TaskTypes::CollectXCoins, coinCollected + scoreBonus);
    if (ScoreAnimatorUI* count = maxDistanceText.Get()) {
        count->formatter = [](float value) { return fmt::format("{}{}", int(value), METER_SUFFIX); };
        count->SetScore(float(maxDistance), true);
    }
    if (ScoreAnimatorUI* count = coinText.Get()) count->SetScore(float(coinCollected), true);
    if (ScoreAnimatorUI* count = scoreBonusText.Get()) count->SetScore(float(scoreBonus), true);
    if (LocalizedUI* label = motivationLabel.Get()) {
        label->RefreshText(MotivationKey(maxDistance));
        engine::Tweens::PunchScale(label->transform(), {0.2f, 0.2f, 0.2f}, 1, 1, 1);
    }
    if (RewardedVideoButtonUI* video = rewardedVideoButton.Get()) video->RefreshUI(coinCollected + scoreBonus);
}

// After a photo finish the next map waits: the restart goes to the map selection with it chosen.
void GameOverPopUp::RestartGame() {
    // A due prompt takes the place of the restart for this press. The check has then marked the
    // play count, so with a period of zero or more the next press goes on to the branches below.
    if (RatePrompt::CheckRateUsPeriod(isHighScore)) return RatePrompt::Open("RestartButton");
    GameManager* game = GameManager::Instance();
    if (game->isNewCategoryUnlocked) {
        // Cleared before leaving, so that one unlock diverts only one restart.
        game->isNewCategoryUnlocked = false;
        game->SelectMap(game->nextUnlockedMap);
        return GameManager::LoadScene(VelmoraConstants::SCENE_MAP_SELECTION);
    }
    engine::Time::SetTimeScale(1);
    gameObject()->SetActive(false);
    if (auto* rally = engine::Engine::Current().FindObjectOfType<StartRally>()) rally->RestartRally();
    LogManager::LogCustom("RestartGame");
}

void GameOverPopUp::BackToMenuButonClicked() {
    LogManager::LogCustom("BackButton_GameOver");
    GameManager::LoadScene(VelmoraConstants::SCENE_CAR_SELECTION);
}

}  // namespace velmora
