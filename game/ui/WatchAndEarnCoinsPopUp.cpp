/*
 * Turns a click on either button into an outcome for the coin offer. Watching asks AdmobManager
 * for a rewarded video, passes the result to okCallback and then closes; the close button closes
 * at once without calling okCallback. An unset okCallback is skipped and the pop-up still closes.
 */
#include "game/ui/WatchAndEarnCoinsPopUp.h"

#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/logging/LogManager.h"
#include "game/services/AdmobManager.h"
#include "game/core/logging/LogCorvaneConstants.h"

namespace velmora {

void WatchAndEarnCoinsPopUp::Fields(engine::FieldTable<WatchAndEarnCoinsPopUp>& t) {
    t.Inherit<PopUpBase>()
        .Add("watchButton", &WatchAndEarnCoinsPopUp::watchButton)
        .Add("closeButton", &WatchAndEarnCoinsPopUp::closeButton)
        .Add("rewardLabel", &WatchAndEarnCoinsPopUp::rewardLabel);
}

void WatchAndEarnCoinsPopUp::Init() {
    PopUpBase::Init();
    LogManager::LogCustom(LogCorvaneConstants::EVENT_WATCH_AND_EARN_COINS_POPUP_START);
    engine::Ref<WatchAndEarnCoinsPopUp> self(this);
    SetCallBackForButton(watchButton.Get(), [self] {
        if (self) self->OkButtonClicked();
    });
    SetCallBackForButton(closeButton.Get(), [self] {
        if (self) self->CancelButtonClicked();
    });
}

void WatchAndEarnCoinsPopUp::SetReward(int coins) {
    if (engine::Text* label = rewardLabel.Get()) label->text = "+" + std::to_string(coins);
}

void WatchAndEarnCoinsPopUp::OkButtonClicked() {
    LogManager::LogCustom(LogCorvaneConstants::EVENT_WATCH_AND_EARN_COINS_POPUP_CONTINUE);
    engine::Ref<WatchAndEarnCoinsPopUp> self(this);
    // The answer may come long after the click, so it holds a Ref and does nothing once the pop-up
    // is gone.
    auto answer = [self](bool watched) {
        WatchAndEarnCoinsPopUp* popUp = self.Get();
        if (!popUp) return;
        // Called through a copy, since ReleasePopUp clears okCallback and could run while the
        // callback is still working.
        if (auto callback = popUp->okCallback) callback(watched);
        popUp->StartRoutine(popUp->CloseAtEndOfFrame());
    };
    // With no active ad manager the answer is an immediate false, so the offer still closes.
    if (AdmobManager::IsManagerActive()) AdmobManager::Instance()->ShowRewardedVideoAd(answer);
    else answer(false);
}

void WatchAndEarnCoinsPopUp::CancelButtonClicked() {
    LogManager::LogCustom(LogCorvaneConstants::EVENT_WATCH_AND_EARN_COINS_POPUP_CLOSE);
    ClosePopUp();
}

engine::Routine WatchAndEarnCoinsPopUp::CloseAtEndOfFrame() {
    co_await engine::Wait::EndOfFrame();
    ClosePopUp();
}

}  // namespace velmora
