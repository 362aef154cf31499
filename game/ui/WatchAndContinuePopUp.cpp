/*
 * Offers to carry on a drive in return for a rewarded video, under a countdown. A fresh pop-up
 * begins through Init and a pooled one through ResetPopUp; both reach HoldTheDrive, which stops
 * the car and drawing and starts the count. The countdown, the close button and the video all end
 * in ReturnToGame, which lets the first answer through, hands it to continueCallback and closes
 * the pop-up at the end of the frame.
 */
#include "game/ui/WatchAndContinuePopUp.h"

#include "engine/core/Engine.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/logging/LogCorvaneConstants.h"
#include "game/core/logging/LogManager.h"
#include "game/drawing/LineDrawController.h"
#include "game/services/AdmobManager.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarFuelController.h"

namespace velmora {

void WatchAndContinuePopUp::Fields(engine::FieldTable<WatchAndContinuePopUp>& t) {
    t.Inherit<PopUpBase>()
        .Add("counterText", &WatchAndContinuePopUp::counterText)
        .Add("continueButton", &WatchAndContinuePopUp::continueButton)
        .Add("closeButton", &WatchAndContinuePopUp::closeButton);
}

// Green at 5 through the engine's yellow to red at 1.
engine::Color WatchAndContinuePopUp::CountdownColor(int number) {
    // Numbers outside 2 to 5 share the red of 1.
    switch (number) {
        case 5: return {0, 1, 0, 1};
        case 4: return {0.5f, 1, 0, 1};
        case 3: return {1, 0.92f, 0.016f, 1};
        case 2: return {1, 0.5f, 0, 1};
        default: return {1, 0, 0, 1};
    }
}

void WatchAndContinuePopUp::Init() {
    PopUpBase::Init();
    engine::Ref<WatchAndContinuePopUp> self(this);
    SetCallBackForButton(continueButton.Get(), [self] {
        if (self) self->ContinueButtonClicked();
    });
    SetCallBackForButton(closeButton.Get(), [self] {
        if (self) self->CloseButtonClicked();
    });
    if (!isPoolable) HoldTheDrive();  // made fresh: the callback was set before Start, keep it
}

// Shown again from the pool: the opener sets the callback right after this.
void WatchAndContinuePopUp::ResetPopUp() {
    PopUpBase::ResetPopUp();
    // Drops the callback of the previous use, so an answer cannot reach an earlier opener.
    continueCallback = nullptr;
    isClicked = false;
    HoldTheDrive();
}

void WatchAndContinuePopUp::ReleasePopUp() {
    continueCallback = nullptr;
    // A pop-up back in the pool must not go on counting and answer by itself.
    StopRoutine(countdownRoutine);
}

// The car stands frozen and nothing can be drawn while the offer is open.
void WatchAndContinuePopUp::HoldTheDrive() {
    // Cleared before the countdown starts, since ReturnToGame does nothing while this is set.
    answered = false;
    auto& scene = engine::Engine::Current();
    if (auto* draw = scene.FindObjectOfType<LineDrawController>()) draw->isEnabled = false;
    // A scene without a car or a drawing controller still gets the countdown. ReturnToGame does
    // not undo these stops itself; it only passes on the result.
    if (auto* car = scene.FindObjectOfType<CarController>()) {
        car->StopCarPhysics();
        car->StopFuelIsOverRoutine();
        if (auto* fuel = car->GetComponent<CarFuelController>()) fuel->StopFuelController();
    }
    LogManager::LogCustom(LogCorvaneConstants::EVENT_WATCH_AND_EARN_POPUP_START);
    StopRoutine(countdownRoutine);
    countdownRoutine = StartRoutine(Countdown());
}

void WatchAndContinuePopUp::ShowNumber(int number) {
    shownNumber = number;
    if (engine::Text* label = counterText.Get()) {
        label->text = std::to_string(number);
        label->color = CountdownColor(number);
    }
}

engine::Routine WatchAndContinuePopUp::Countdown() {
    for (int number = kCountdownFrom; number >= 1; --number) {
        ShowNumber(number);
        co_await engine::Wait::Seconds(kCountdownStepSeconds);
    }
    // The routine is about to end by itself, so its handle is emptied and later StopRoutine calls
    // find nothing to stop.
    countdownRoutine = {};
    LogManager::LogCustom(LogCorvaneConstants::EVENT_WATCH_AND_EARN_POPUP_COUNTDOWN);
    ReturnToGame(false);
}

// The countdown stops before the video starts, so only the video's result can answer from here on.
void WatchAndContinuePopUp::ContinueButtonClicked() {
    // isClicked covers the time while the video plays, when no answer exists yet but a second
    // press must not start another one.
    if (isClicked || answered) return;
    isClicked = true;
    LogManager::LogCustom(LogCorvaneConstants::EVENT_WATCH_AND_EARN_POPUP_CONTINUE);
    StopRoutine(countdownRoutine);
    engine::Ref<WatchAndContinuePopUp> self(this);
    auto answer = [self](bool watched) {
        if (WatchAndContinuePopUp* popUp = self.Get()) popUp->ReturnToGame(watched);
    };
    // With no advertising manager the offer counts as not watched and is answered at once.
    if (!AdmobManager::IsManagerActive()) return answer(false);
    AdmobManager::Instance()->ShowRewardedVideoAd(answer);
    // Started after the video has been requested, because the watcher gives up as soon as it finds
    // none pending.
    StartRoutine(GiveUpIfClosedEarly());
}

// The advertising manager answers only a video watched to its reward; one closed before it ends the drive.
engine::Routine WatchAndContinuePopUp::GiveUpIfClosedEarly() {
    co_await engine::Wait::Until([] { return !AdmobManager::IsManagerActive() || !AdmobManager::Instance()->IsRewardedVideoPending(); });
    // If the video has already answered, the answered flag turns this call into a no-op.
    ReturnToGame(false);
}

void WatchAndContinuePopUp::CloseButtonClicked() {
    if (answered) return;
    LogManager::LogCustom(LogCorvaneConstants::EVENT_WATCH_AND_EARN_POPUP_CLOSE);
    StopRoutine(countdownRoutine);
    ReturnToGame(false);
}

void WatchAndContinuePopUp::ReturnToGame(bool result) {
    if (answered) return;
    // Set before the callback runs, and the callback is moved out of its member first, so code
    // that leads back here cannot answer twice.
    answered = true;
    if (auto callback = std::exchange(continueCallback, nullptr)) callback(result);
    StartRoutine(CloseAtEndOfFrame());
}

// Closing waits for the end of the frame, by which time the callback has returned.
engine::Routine WatchAndContinuePopUp::CloseAtEndOfFrame() {
    co_await engine::Wait::EndOfFrame();
    ClosePopUp();
}

}  // namespace velmora
