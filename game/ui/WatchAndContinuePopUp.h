#pragma once
// The offer after a crash or an empty tank: watch a rewarded video and go on, or give up. A countdown
// from 5 gives up by itself after 3.75 seconds of game time; only one answer ever reaches the car.
#include "engine/core/Math.h"
#include "game/core/popups/PopUpBase.h"
#include "game/vehicle/ContinueOffer.h"

#include <functional>

namespace velmora {

class CarController;
class CarFuelController;
class LineDrawController;

class WatchAndContinuePopUp : public PopUpBase, public IContinueOfferPopUp {
public:
    static constexpr int kCountdownFrom = 5;
    static constexpr float kCountdownStepSeconds = 0.75f;

    engine::Ref<engine::Text> counterText;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> closeButton;
    std::function<void(bool)> continueCallback;
    engine::RoutineHandle countdownRoutine;
    bool isClicked = false;

    static void Fields(engine::FieldTable<WatchAndContinuePopUp>& t);
    static engine::Color CountdownColor(int number);

    void Init() override;
    void ResetPopUp() override;
    void ReleasePopUp() override;
    void SetContinueCallback(std::function<void(bool)> callback) override { continueCallback = std::move(callback); }

    void ContinueButtonClicked();
    void CloseButtonClicked();
    void ReturnToGame(bool result);
    int ShownNumber() const { return shownNumber; }

private:
    void HoldTheDrive();
    void ShowNumber(int number);
    engine::Routine Countdown();
    engine::Routine CloseAtEndOfFrame();
    engine::Routine GiveUpIfClosedEarly();

    int shownNumber = 0;
    bool answered = false;
};

}  // namespace velmora
