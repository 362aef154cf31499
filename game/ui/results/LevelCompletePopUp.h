#pragma once
// A level won: the stars, the coins picked up and the star bonus (paid at once), then the ways on.
#include "game/ui/results/LevelResultPopUpBase.h"

namespace velmora {

class LevelCompleteStarUI;

class LevelCompletePopUp : public LevelResultPopUpBase {
public:
    static constexpr float kStarRowSeconds = 0.4f;

    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<LevelCompleteStarUI> levelStarUI;
    engine::Ref<engine::GameObject> shareButton;  // sharing is not offered from the results
    engine::Ref<engine::GameObject> particle;     // the fireworks, while shown
    int starCount = 0;

    static void Fields(engine::FieldTable<LevelCompletePopUp>& t);

    void Awake() override;
    void Init() override;
    void ResetPopUp() override;
    void ReleasePopUp() override;
    void SetGameResults(const LevelResult& result) override;
    void RestartGame() override;
    void NextButtonClicked();
    void OnDestroy() override;

private:
    void Celebrate();
    void RemoveFireworks();
    engine::Routine Reveal();
    void OpenEndlessInvitationOnFirstWin(int levelId, bool wonBefore);
};

}  // namespace velmora
