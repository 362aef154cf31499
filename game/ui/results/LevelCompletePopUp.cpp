/*
 * Presents a won level, pays its star bonus and offers the ways on. SetGameResults fills the
 * shared fields, credits the bonus and starts Reveal, which brings in the stars, lines, counts and
 * buttons in turn. The fireworks are a separate object held in particle: Celebrate replaces them,
 * while release, restart and destruction remove them. Restart and next both ask RatePrompt first,
 * and a due prompt replaces the button's usual action.
 */
#include "game/ui/results/LevelCompletePopUp.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/data/LevelData.h"
#include "game/core/popups/PopUpManager.h"
#include "game/core/settings/LevelInfo.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/economy/InventoryManager.h"
#include "game/level/LevelManager.h"
#include "game/ui/ParticleEffects.h"
#include "game/ui/ScoreAnimatorUI.h"
#include "game/ui/results/LevelCompleteStarUI.h"
#include "game/ui/results/RatePrompt.h"
#include "game/economy/AchievementManager.h"

namespace velmora {

void LevelCompletePopUp::Fields(engine::FieldTable<LevelCompletePopUp>& t) {
    t.Inherit<LevelResultPopUpBase>()
        .Add("nextButton", &LevelCompletePopUp::nextButton)
        .Add("levelStarUI", &LevelCompletePopUp::levelStarUI)
        .Add("shareButton", &LevelCompletePopUp::shareButton);
}

void LevelCompletePopUp::Awake() {
    if (engine::GameObject* share = shareButton.Get()) engine::Destroy(share);
}

void LevelCompletePopUp::Init() {
    LevelResultPopUpBase::Init();
    engine::Ref<LevelCompletePopUp> self(this);
    if (engine::GameObject* next = nextButton.Get())
        SetCallBackForButton(next->GetComponent<engine::Button>(), [self] {
            if (self) self->NextButtonClicked();
        });
    // A poolable pop-up leaves the celebration to ResetPopUp, which runs it for each reuse.
    if (!isPoolable) Celebrate();
}

void LevelCompletePopUp::ResetPopUp() {
    LevelResultPopUpBase::ResetPopUp();
    Celebrate();
}

void LevelCompletePopUp::Celebrate() {
    if (AudioManager::IsManagerActive()) AudioManager::Instance()->PlayAudioEffect("LevelCompleted");
    // Any earlier fireworks go first, because particle can hold only one object and overwriting it
    // would lose the means to destroy the old one.
    RemoveFireworks();
    particle = AddParticle("Firework_02", transform(), {0, -2});
}

void LevelCompletePopUp::RemoveFireworks() {
    if (engine::GameObject* shown = particle.Get()) engine::Destroy(shown);
    particle = nullptr;
}

void LevelCompletePopUp::OnDestroy() { RemoveFireworks(); }

void LevelCompletePopUp::ReleasePopUp() {
    RemoveFireworks();
    LevelResultPopUpBase::ReleasePopUp();
    // The base hides only what RevealedElements lists, and the next button is not in that list,
    // nor are the stars. Without these two lines they would still be showing when the next reveal
    // begins.
    if (engine::GameObject* next = nextButton.Get()) next->SetActive(false);
    if (LevelCompleteStarUI* stars = levelStarUI.Get()) stars->HideStars();
}

// The bonus is reckoned before the targets record this attempt, so only newly earned stars pay.
void LevelCompletePopUp::SetGameResults(const LevelResult& result) {
    coinCollected = result.coins;
    starCount = result.starCount;
    isHighScore = result.highScore;
    const LevelInfo* level = GameManager::Instance()->selectedLevel;
    LevelManager* levels = LevelManager::IsManagerActive() ? LevelManager::Instance() : nullptr;
    // Kept in a local because the invitation is decided at the end of this method, after the bonus
    // has been paid.
    bool wonBefore = level && levels && levels->GetLevelScoreData(level->levelId).IsSucceed();
    // With no selected level or no level manager the bonus is 0, and the coins are still shown and
    // reported.
    scoreBonus = level && levels ? levels->CalculateLevelStarBonus(level->levelId, starCount) : 0;
    if (InventoryManager::IsManagerActive())
        InventoryManager::Instance()->IncreaseInventoryItem(InventoryItemType::Coin, scoreBonus);
    AchievementManager::Report(TaskTypes::CollectXCoins, coinCollected + scoreBonus);
    // Reveal reads starCount, coinCollected and scoreBonus from the fields, so they have to be
    // filled before it starts.
    StartReveal(Reveal());
    if (level) OpenEndlessInvitationOnFirstWin(level->levelId, wonBefore);
}

void LevelCompletePopUp::OpenEndlessInvitationOnFirstWin(int levelId, bool wonBefore) {
    const MapInfo* endless = GameManager::Instance()->GetMapInfo(MapType::Endless);
    // Only the first win of the one required level passes: with a requirement of 10, winning level
    // 11 opens nothing, and neither does winning level 10 again.
    if (wonBefore || !endless || endless->levelRequirement != levelId) return;
    PopUpManager::Instance()->CreatePopUp(VelmoraPrefabConstants::POPUP_ENDLESS_MODE_UNLOCKED);
}

engine::Routine LevelCompletePopUp::Reveal() {
    if (LevelCompleteStarUI* stars = levelStarUI.Get()) {
        stars->gameObject()->SetActive(true);
        stars->SetStarCount(starCount);
    }
    // Shorter than a full row takes: the third star starts at 0.5 seconds and ends at 0.75, so the
    // title already pops in while later stars are growing.
    co_await engine::Wait::Seconds(kStarRowSeconds);
    co_await PopIn(title.Get());
    co_await PopIn(coin.Get());
    if (ScoreAnimatorUI* count = coinText.Get()) count->SetScore(float(coinCollected), true);
    co_await PopIn(score.Get());
    if (ScoreAnimatorUI* count = scoreBonusText.Get()) count->SetScore(float(scoreBonus), true);
    std::vector<engine::GameObject*> buttons{rateButton.Get(), backButton.Get(), restartButton.Get(), nextButton.Get()};
    co_await PopInButtons(std::move(buttons));
    co_await PopInVideoButton(coinCollected + scoreBonus);
}

void LevelCompletePopUp::RestartGame() {
    RemoveFireworks();
    if (RatePrompt::CheckRateUsPeriod(isHighScore)) return RatePrompt::Open("Completed_RestartButton");
    RestartTheDrive();
}

void LevelCompletePopUp::NextButtonClicked() {
    if (RatePrompt::CheckRateUsPeriod(isHighScore)) return RatePrompt::Open("Completed_NextButton");
    ChangeScene(VelmoraConstants::SCENE_MAP_SELECTION);
}

}  // namespace velmora
