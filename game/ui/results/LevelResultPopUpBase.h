#pragma once
// What the level-complete and level-failed pop-ups share: the lines and buttons revealed one by one,
// the counting numbers, the coin-video button, and the restart and back buttons.
#include "game/core/popups/PopUpBase.h"
#include "game/vehicle/LevelEnding.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace velmora {

class RewardedVideoButtonUI;
class ScoreAnimatorUI;

class LevelResultPopUpBase : public PopUpBase, public ILevelResultPopUp {
public:
    static constexpr float kPopInSeconds = 0.2f;
    static constexpr float kPopInPauseSeconds = 0.1f;

    engine::Ref<engine::GameObject> title, coin, score;
    engine::Ref<engine::GameObject> rateButton, backButton, restartButton;
    engine::Ref<RewardedVideoButtonUI> rewardedVideoButton;
    engine::Ref<ScoreAnimatorUI> coinText, scoreBonusText;
    int coinCollected = 0;
    int scoreBonus = 0;
    bool isHighScore = false;

    static void Fields(engine::FieldTable<LevelResultPopUpBase>& t);

    void Init() override;
    void ReleasePopUp() override;
    void SetLevelResult(const LevelResult& result) override;
    virtual void SetGameResults(const LevelResult& result) = 0;

    virtual void RestartGame() = 0;
    void BackToMenuButonClicked();
    void ChangeScene(const std::string& sceneName);

protected:
    // Activate, from nothing to full size, then a short pause; an element the layout lacks is skipped.
    engine::Routine PopIn(engine::GameObject* element);
    engine::Routine PopInButtons(std::vector<engine::GameObject*> buttons);
    engine::Routine PopInVideoButton(int coins);
    void RestartTheDrive();
    virtual std::vector<engine::GameObject*> RevealedElements() const;
    void StartReveal(engine::Routine routine);

private:
    engine::RoutineHandle reveal;
};

}  // namespace velmora
