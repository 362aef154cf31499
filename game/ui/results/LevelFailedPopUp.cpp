/*
 * Presents a lost level with the reason for it. SetGameResults stores the coins and the reason,
 * then starts Reveal, which pops in the title, the reason, the coin and score lines and the
 * buttons in turn. The reason is turned into a sprite path and a text key by two static helpers.
 * No coins are paid into the inventory here.
 */
#include "game/ui/results/LevelFailedPopUp.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/json/EnumNames.h"
#include "engine/json/FieldTable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/LocalizedUI.h"
#include "game/ui/ScoreAnimatorUI.h"
#include "game/ui/results/RatePrompt.h"
#include "game/economy/AchievementManager.h"

#include <cctype>

namespace velmora {

void LevelFailedPopUp::Fields(engine::FieldTable<LevelFailedPopUp>& t) {
    t.Inherit<LevelResultPopUpBase>()
        .Add("failReasonText", &LevelFailedPopUp::failReasonText)
        .Add("failReasonIcon", &LevelFailedPopUp::failReasonIcon);
}

std::string LevelFailedPopUp::ReasonIconPath(LevelFailReason reason) {
    // Also the answer for a reason without a case below, so the path is never left without an icon
    // name.
    const char* icon = "CrashIcon";
    switch (reason) {
        case LevelFailReason::Fuel: icon = "FuelIcon"; break;
        case LevelFailReason::Time: icon = "TimeLimitIcon"; break;
        case LevelFailReason::Draw: icon = "DrawLimitIcon"; break;
        case LevelFailReason::Coin: icon = "Coin"; break;
        case LevelFailReason::Flip: icon = "FlipTargetIcon"; break;
        default: break;
    }
    return std::string("Sprites/") + icon;
}

std::string LevelFailedPopUp::ReasonTextKey(LevelFailReason reason) {
    // A value without a name is treated as a crash, giving "ui.popup.levelfailed.reason.crash".
    std::string name(engine::EnumToName(reason).value_or("Crash"));
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return "ui.popup.levelfailed.reason." + name;
}

void LevelFailedPopUp::Init() {
    LevelResultPopUpBase::Init();
    // A poolable pop-up plays its sound from ResetPopUp instead, once per reuse.
    if (!isPoolable && AudioManager::IsManagerActive()) AudioManager::Instance()->PlayAudioEffect("LevelFailed");
}

void LevelFailedPopUp::ResetPopUp() {
    LevelResultPopUpBase::ResetPopUp();
    if (AudioManager::IsManagerActive()) AudioManager::Instance()->PlayAudioEffect("LevelFailed");
}

void LevelFailedPopUp::ReleasePopUp() {
    LevelResultPopUpBase::ReleasePopUp();
    // The icon is not among the base's RevealedElements, so it has to be hidden here for the next
    // reveal.
    if (engine::Image* icon = failReasonIcon.Get()) icon->gameObject()->SetActive(false);
}

void LevelFailedPopUp::SetGameResults(const LevelResult& result) {
    coinCollected = result.coins;
    // A loss earns no bonus; the field is cleared so that a reused pop-up does not keep an earlier
    // value.
    scoreBonus = 0;
    isHighScore = result.highScore;
    failReason = result.failReason;
    AchievementManager::Report(TaskTypes::CollectXCoins, coinCollected);
    StartReveal(Reveal());
}

void LevelFailedPopUp::ShowReason() {
    if (LocalizedUI* text = failReasonText.Get()) text->RefreshText(ReasonTextKey(failReason));
    // If the sprite cannot be loaded, the image keeps the one it already has.
    if (engine::Image* icon = failReasonIcon.Get())
        if (auto sprite = engine::Resources::Load<engine::Sprite>(ReasonIconPath(failReason))) icon->sprite = sprite;
}

engine::Routine LevelFailedPopUp::Reveal() {
    co_await engine::Wait::Seconds(kPopInPauseSeconds);
    co_await PopIn(title.Get());
    // Set before the icon pops in, so that it does not grow in with the picture of an earlier
    // failure.
    ShowReason();
    co_await PopIn(failReasonIcon ? failReasonIcon->gameObject() : nullptr);
    co_await PopIn(coin.Get());
    if (ScoreAnimatorUI* count = coinText.Get()) count->SetScore(float(coinCollected), true);
    co_await PopIn(score.Get());
    if (ScoreAnimatorUI* count = scoreBonusText.Get()) count->SetScore(0, true);
    std::vector<engine::GameObject*> buttons{rateButton.Get(), backButton.Get(), restartButton.Get()};
    co_await PopInButtons(std::move(buttons));
    co_await PopInVideoButton(coinCollected);
}

// The next-car suggestion after an empty tank belongs to the garage's suggestion, not built yet.
void LevelFailedPopUp::RestartGame() {
    if (RatePrompt::CheckRateUsPeriod(isHighScore)) return RatePrompt::Open("Failed_RestartButton");
    RestartTheDrive();
}

}  // namespace velmora
