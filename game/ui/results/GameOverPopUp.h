#pragma once
// The end of an endless run: the distance, the coins and the distance bonus (paid at once), a word of
// motivation by how far the run went, and another run or the way back. It stays in the game scene,
// hidden between runs; the car finds it by what it implements.
#include "game/core/popups/PopUpBase.h"
#include "game/vehicle/LevelEnding.h"

#include <string>

namespace velmora {

class LocalizedUI;
class RewardedVideoButtonUI;
class ScoreAnimatorUI;

class GameOverPopUp : public PopUpBase, public IEndlessResultPopUp {
public:
    static constexpr const char* METER_SUFFIX = " m";

    engine::Ref<RewardedVideoButtonUI> rewardedVideoButton;
    engine::Ref<ScoreAnimatorUI> maxDistanceText, coinText, scoreBonusText;
    engine::Ref<LocalizedUI> motivationLabel;
    engine::Ref<engine::Button> restartButton, backButton;
    int maxDistance = 0;
    int coinCollected = 0;
    int scoreBonus = 0;
    bool isHighScore = false;

    static void Fields(engine::FieldTable<GameOverPopUp>& t);
    // The key of the highest threshold (0, 200, 500, 850, 1250) not above the distance.
    static const char* MotivationKey(int distance);

    void Init() override;
    void SetGameResults(int coin, int distance, bool highScore) override;
    void RestartGame();
    void BackToMenuButonClicked();
};

}  // namespace velmora
