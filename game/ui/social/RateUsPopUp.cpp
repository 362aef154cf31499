/*
 * Runs the star rating from the first showing to the store page or a feedback mail. Shown clears
 * the old choice and starts the star wave, StarClicked stops the wave and fixes the choice, and
 * RateButtonClicked acts on it and closes. The wave and the choice light the same stars through
 * ShowStars, so only one of them may be running. Star buttons count from 0, selectedStar from 1.
 */
#include "game/ui/social/RateUsPopUp.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"
#include "game/core/CorvaneUtilities.h"
#include "game/core/data/CommonData.h"
#include "game/core/logging/LogCorvaneConstants.h"
#include "game/core/logging/LogManager.h"
#include "game/core/settings/Constants.h"
#include "game/core/settings/FirebaseSettings.h"
#include "game/platform/Platform.h"
#include "game/ui/social/PopUpSupport.h"

namespace velmora {

void RateUsPopUp::Fields(engine::FieldTable<RateUsPopUp>& t) {
    t.Inherit<ShownPopUp>()
        .Add("starList", &RateUsPopUp::starList)
        .Add("starButtons", &RateUsPopUp::starButtons)
        .Add("rateButton", &RateUsPopUp::rateButton);
}

void RateUsPopUp::Init() {
    ShownPopUp::Init();
    engine::Ref<RateUsPopUp> self(this);
    // The index is captured by value, so each button keeps its own star number after the loop
    // ends.
    for (int i = 0; i < int(starButtons.size()); ++i)
        SetCallBackForButton(starButtons[size_t(i)].Get(), [self, i] {
            if (self) self->StarClicked(i);
        });
    SetCallBackForButton(rateButton.Get(), [self] {
        if (self) self->RateButtonClicked();
    });
    SetCallBackForCancelButton([] { LogManager::LogCustom(LogCorvaneConstants::EVENT_RATE_POPUP_CLOSE); });
}

void RateUsPopUp::Shown() {
    selectedStar = 0;
    SetRateButtonEnabled(false);
    LogManager::LogCustom(LogCorvaneConstants::EVENT_RATE_POPUP_START);
    StartStarAnimation();
}

void RateUsPopUp::StartStarAnimation() {
    // Two waves at once would overwrite each other's stars, so a running one is stopped first.
    StopRoutine(routine);
    ShowStars(0);
    routine = StartRoutine(StarAnimation());
}

// One wave: the stars light one by one to the last, then go out again back to the first.
engine::Routine RateUsPopUp::StarAnimation() {
    // With five stars the wave reaches the last after 0.5 seconds and is dark again after 1
    // second; with an empty list both loops are skipped.
    const int count = int(starList.size());
    for (int lit = 1; lit <= count; ++lit) {
        co_await engine::Wait::RealSeconds(kStarStepSeconds);
        ShowStars(lit);
    }
    for (int lit = count - 1; lit >= 0; --lit) {
        co_await engine::Wait::RealSeconds(kStarStepSeconds);
        ShowStars(lit);
    }
}

void RateUsPopUp::StarClicked(int starId) {
    // A wave left running would overwrite the chosen stars at its next step.
    StopRoutine(routine);
    ShowStars(0);
    logDict = {{"Star", starId}};
    LogManager::LogCustom(LogCorvaneConstants::EVENT_RATE_POPUP_STAR_SELECTED, logDict);
    // The third button has id 2, so selectedStar becomes 3 and ShowStars lights indexes 0 to 2.
    selectedStar = starId + 1;
    ShowStars(selectedStar);
    SetRateButtonEnabled(true);
}

void RateUsPopUp::RateButtonClicked() {
    logDict = {{"Star", selectedStar}};
    LogManager::LogCustom(LogCorvaneConstants::EVENT_RATE_POPUP_RATE, logDict);
    // Nothing picked yet: the wave plays again as a hint and the pop-up stays open.
    if (selectedStar == 0) {
        StartStarAnimation();
        popup_support::FloatingMessage("Select star before submit");
        return;
    }
    const FirebaseSettings* settings = popup_support::Settings();
    // One to four stars go to feedback and leave lastRatedVersion alone, so RateButtonUI can still
    // offer the rating later.
    if (selectedStar < kStoreStars) {
        const std::string email = settings ? settings->Links.FeedbackEmail : "";
        const std::string subject = std::string(Constants::APP_TITLE) + " Feedback";
        // An empty e-mail is passed on as an empty address, so OpenAddress logs it instead of
        // opening a mail without a recipient.
        popup_support::OpenAddress(email.empty() ? "" : CorvaneUtilities::MailAddress(email, subject, ""), "RateUsPopUp");
    } else {
        popup_support::OpenAddress(settings ? settings->Links.StorePageUrl : "", "RateUsPopUp");
        const std::string version = Platform::Info().ApplicationVersion();
        LogManager::LogRating(Constants::APP_TITLE, "Game", Platform::Info().ApplicationIdentifier(), logDict);
        if (auto common = popup_support::Common()) {
            // RateButtonUI hides itself while this is set and not empty; SaveData must follow the
            // change for it to be stored.
            common->lastRatedVersion = version;
            popup_support::SaveData();
        }
    }
    ClosePopUp();
}

void RateUsPopUp::ShowStars(int count) {
    for (int i = 0; i < int(starList.size()); ++i)
        if (engine::GameObject* star = starList[size_t(i)].Get()) star->SetActive(i < count);
}

void RateUsPopUp::SetRateButtonEnabled(bool enabled) {
    if (engine::Button* button = rateButton.Get()) button->interactable = enabled;
}

}  // namespace velmora
