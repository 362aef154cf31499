// popup_pictures: opens the garage headless and shows the garage's pop-ups one after the other (rating in
// both forms, settings, language, update, nickname, leaderboard, login, cross promotion, hidden bonus, share
// to unlock, unlock a car, quit, the driver's parts not bought, and the house interstitial), saving a picture of
// each once its opening animation has played; fails when one does not open.
//   build/release/app/popup_pictures OUTPUT_DIR [WIDTH HEIGHT]   (default: half the phone size)
#include "app/PictureRun.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/CorvaneUtilities.h"
#include "game/core/GameManager.h"
#include "game/core/popups/PopUpBase.h"
#include "game/core/popups/PopUpManager.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/garage/CarSelectionController.h"
#include "game/garage/CharacterCustomizationMainUI.h"
#include "game/garage/CharacterManager.h"
#include "game/garage/CharacterPartUI.h"
#include "game/garage/CharacterSelectionPanelUI.h"
#include "game/garage/UnboughtCharacterPartsPopUp.h"
#include "game/platform/ads/HouseAdCard.h"
#include "game/services/AdmobManager.h"
#include "game/ui/social/RateUsPopUp.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using C = VelmoraPrefabConstants;

// Null when the scene holds no such object, so a caller that cannot be sure of it must check.
template <class T> T* Find() { return engine::Engine::Current().FindObjectOfType<T>(); }

// One step of the tour: `what` labels the ok or FAILED line, and `picture` is the file name
// without its ending.
struct Shown {
    const char* what;
    const char* picture;
    std::function<void()> open;  // as the game opens it
};

// Answers a function instead of opening the pop-up at once, because kShown is built before main,
// when there is no game yet. Only the pointer is captured, so the path text must last as long as
// the table.
std::function<void()> Pooled(const char* path) {
    return [path] { PopUpManager::Instance()->CreatePoolablePopUp(path); };
}

// The buy button under a locked car.
void ShowALockedCarAndBuyIt() {
    // BuyCarClicked is given no car, so the locked one has to be made the active car first. It
    // stays active for the steps that follow.
    CarSelectionController* garage = Find<CarSelectionController>();
    garage->activeCarInfo.activeCarId = 16;
    garage->ActivateCar();
    garage->BuyCarClicked();
}

// Shown from top to bottom. Each picture name must be different, or a later step overwrites an
// earlier file. Most go through the pool; the language pop-up is created directly and the unlock
// one comes from the garage's buy button.
const std::vector<Shown> kShown = {
    {C::POPUP_RATE_2, "rate-us", Pooled(C::POPUP_RATE_2)},
    {C::POPUP_RATE, "rate", Pooled(C::POPUP_RATE)},
    {C::POPUP_SETTINGS, "settings", Pooled(C::POPUP_SETTINGS)},
    {C::POPUP_LANGUAGE_CHANGE, "language-change", [] { CorvaneUtilities::CreatePopUp(C::POPUP_LANGUAGE_CHANGE); }},
    {C::POPUP_UPDATE_REQUIRED, "update-required", Pooled(C::POPUP_UPDATE_REQUIRED)},
    {C::POPUP_CHANGE_NAME, "change-name", Pooled(C::POPUP_CHANGE_NAME)},
    {C::POPUP_LEADERBOARD, "leaderboard", Pooled(C::POPUP_LEADERBOARD)},
    {C::POPUP_LEADERBOARD_ACTIVATE, "leaderboard-activate", Pooled(C::POPUP_LEADERBOARD_ACTIVATE)},
    {C::POPUP_FACEBOOK_LOGIN, "login", Pooled(C::POPUP_FACEBOOK_LOGIN)},
    {C::POPUP_CROSS_PROMOTION, "cross-promotion", Pooled(C::POPUP_CROSS_PROMOTION)},
    {C::POPUP_EASTER_EGG, "easter-egg", Pooled(C::POPUP_EASTER_EGG)},
    {C::POPUP_SHARE_AND_UNLOCK_CAR, "share-and-unlock", Pooled(C::POPUP_SHARE_AND_UNLOCK_CAR)},
    {C::POPUP_UNLOCK_CAR, "unlock-car", ShowALockedCarAndBuyIt},
    {C::POPUP_QUIT, "quit", Pooled(C::POPUP_QUIT)},
};

// Closed pop-ups can still be among the objects found, hence the IsOpen test. With two open at
// once the first one found is taken, so each step has to close its own before the next. Null when
// none is open.
PopUpBase* OpenPopUp() {
    for (PopUpBase* popUp : engine::Engine::Current().FindObjectsOfType<PopUpBase>())
        if (popUp->IsOpen()) return popUp;
    return nullptr;
}

class PopUpScript : public PictureScript {
public:
    // Stays false after the first failed check, while the script carries on to take the remaining
    // pictures; main turns it into the exit code.
    bool ok = true;

    void Start() override { StartRoutine(Run()); }

private:
    // Real time: the settings stop the game's clock while they show.
    static engine::Routine Seconds(float s) { co_await engine::Wait::RealSeconds(s); }

    void Expect(bool condition, const std::string& what) {
        fmt::print("{} {}\n", condition ? "ok" : "FAILED", what);
        ok = ok && condition;
    }

    engine::Routine Run() {
        // This wait has no limit of its own: if the garage never gets ready, the run's 150 seconds
        // end it and RunPictures reports an unfinished script.
        co_await engine::Wait::Until([] { return Find<CarSelectionController>() && Find<CarSelectionController>()->isReady; });
        // Set by hand before the tour begins, so the cross promotion step has fixed content.
        GameManager::Instance()->firebaseSettings.CrossPromotionInfo =
            CrossPromotionInfo{"Velmora Rally", "Race the hills against the clock.", "Sprites/UI/Promotion",
                               "https://store.example.com/velmora-rally"};
        co_await Seconds(1);
        for (const Shown& step : kShown) {
            step.open();
            co_await Seconds(0.9f);
            PopUpBase* shown = OpenPopUp();
            Expect(shown != nullptr, step.what);
            // Saved even when the check failed, so the picture shows what was on the screen
            // instead.
            save(fmt::format("{}.png", step.picture));
            // The cast gives null both for other pop-ups and when nothing opened, so a failed step
            // passes over this part.
            if (auto* rate = dynamic_cast<RateUsPopUp*>(shown)) {
                rate->RateButtonClicked();  // no star yet: the message
                co_await Seconds(0.3f);
                save("rate-us-no-star.png");
                rate->StarClicked(3);
                co_await Seconds(0.1f);
                save("rate-us-four-stars.png");
            }
            // Closed and given half a second to go, so that the next step's OpenPopUp does not
            // find this one again.
            if (shown) shown->ClosePopUp();
            co_await Seconds(0.5f);
        }
        co_await LeaveTheEditorInAPartNotBought();
        co_await ShowTheHouseInterstitial();
        Finish();
    }

    // The driver's editor left in a part not bought.
    engine::Routine LeaveTheEditorInAPartNotBought() {
        auto* editor = Find<CharacterCustomizationMainUI>();
        editor->OpenCustomizationPanel();
        co_await Seconds(0.5f);
        // Looks for the first part that costs something and is not unlocked. Free or owned parts
        // would not leave the driver in anything unpaid.
        for (const auto& ref : Find<CharacterSelectionPanelUI>()->partButtonList)
            if (CharacterPartUI* button = ref.Get(); button && button->charPart.price > 0 &&
                                                     !CharacterManager::Instance()->IsCharacterPartUnlocked(button->charPart.partId)) {
                button->SelectCharacterPart();
                // One such part is enough; going on would try on the others as well.
                break;
            }
        co_await Seconds(0.3f);
        // Nothing opens the pop-up directly: leaving the editor in the unpaid part is what should
        // bring it up, and the check below tests that.
        editor->CloseCustomizationPanel();
        co_await Seconds(0.9f);
        PopUpBase* shown = OpenPopUp();
        Expect(shown != nullptr, C::POPUP_UNBOUGHT_CHARACTER_PARTS);
        save("unbought-character-parts.png");
        // Answered through its own close button, unlike the pop-ups of the table, which are closed
        // with ClosePopUp.
        if (auto* unbought = dynamic_cast<UnboughtCharacterPartsPopUp*>(shown)) unbought->CloseButtonClicked();
        co_await Seconds(0.5f);
    }

    // The house ad network's full-screen card, once it has loaded.
    engine::Routine ShowTheHouseInterstitial() {
        AdmobManager* ads = AdmobManager::Instance();
        // Waits up to 300 times 0.1 s, 30 seconds in all, and looks at the interstitial afresh
        // each time because it may still be null. If the time runs out the ad is asked for anyway,
        // and the check below fails if no card appears.
        for (int tries = 0; tries < 300 && !(ads->interstitial && ads->interstitial->CanShowAd()); ++tries) co_await Seconds(0.1f);
        ads->ShowInterstitialAd();
        co_await Seconds(0.9f);
        Expect(Find<HouseAdCard>() != nullptr, "the house interstitial");
        save("house-interstitial.png");
    }
};

}  // namespace

int main(int argc, char** argv) {
    const PictureArguments arguments = ParsePictureArguments(argc, argv);
    // The 150 seconds cover the whole tour: 14 table steps of at least 1.4 s take about 20, and a
    // slow ad up to 30 more. The static_cast holds because the script handed back is the one made
    // by the first function here.
    return RunPictures(
        "popup_pictures", arguments.out, 150, [](engine::GameObject& holder) { return holder.AddComponent<PopUpScript>(); },
        [](PictureScript* script) { return script && static_cast<PopUpScript*>(script)->ok ? 0 : 1; }, arguments.size);
}
