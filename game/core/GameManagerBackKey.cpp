// The back key and the minimum-version check of the game manager.
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/core/CorvaneUtilities.h"
#include "game/core/GameManager.h"
#include "game/core/logging/LogCorvaneConstants.h"
#include "game/core/logging/LogManager.h"
#include "game/core/popups/PopUpBase.h"
#include "game/core/popups/PopUpManager.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <array>
#include <string_view>

namespace velmora {
namespace {

// Pop-ups the back key simply closes, by document; the language menu is a page of the settings.
constexpr std::array<std::string_view, 9> kClosedByBackKey = {
    "LeaderboardPopUp", "CrossPromotionPopUp", "SettingsPopUp", "UnlockCarPopUp", "LeaderboardActivatePopUp",
    "BoosterPopUp", "RatePopUp", "CategoryCompletePopUp", "LanguageChangePopUp"};

// Documents may spell a pop-up's name in another case ("LeaderBoardPopUp").
bool ClosedByBackKey(std::string_view kind) {
    // The four-iterator form of equal also compares lengths, so a name that is only the start of
    // another does not match.
    auto same = [&](std::string_view name) {
        return std::equal(name.begin(), name.end(), kind.begin(), kind.end(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
    };
    return std::any_of(kClosedByBackKey.begin(), kClosedByBackKey.end(), same);
}

int SortingOrder(const PopUpBase& popUp) {
    // A pop-up with no canvas above it counts as order 0.
    const engine::Canvas* canvas = popUp.GetComponentInParent<engine::Canvas>();
    return canvas ? canvas->sortingOrder : 0;
}

// The open pop-up drawn on top: the highest canvas, then the last in the hierarchy.
PopUpBase* TopmostOpenPopUp(engine::Engine& e) {
    PopUpBase* top = nullptr;
    // The >= lets a later pop-up win a tie: with orders 5, 10 and 10 the third is chosen.
    for (PopUpBase* popUp : e.FindObjectsOfType<PopUpBase>())
        if (popUp->IsOpen() && (!top || SortingOrder(*popUp) >= SortingOrder(*top))) top = popUp;
    return top;
}

}  // namespace

// Decides in a fixed order: quit if the quit pop-up is on top, close a pop-up from the list, and
// otherwise act by scene. Only that last case is logged. Outside the game and map selection
// scenes, the first press opens the quit pop-up and a second one, with it still on top, ends the
// game.
void GameManager::HandleBackKey() {
    engine::Engine& e = engine::Engine::Current();
    PopUpBase* popUp = TopmostOpenPopUp(e);
    const std::string kind = popUp ? popUp->DocumentName() : "";
    // This comparison and the ones for the pause and game-over pop-ups are case-sensitive, unlike
    // ClosedByBackKey.
    if (isQuitShowed && kind == "QuitPopUp") {
        e.Quit();
        return;
    }
    if (ClosedByBackKey(kind)) {
        // popUp cannot be null here: a listed name can only have come from an open pop-up. The
        // list must therefore never hold the text that stands for no pop-up.
        popUp->ClosePopUp();
        return;
    }
    const std::string scene = e.ActiveSceneName();
    // The member is reused between presses, so old entries are dropped before the scene is added.
    logDict.clear();
    logDict.emplace("ActiveScene", scene);
    LogManager::LogCustom(LogCorvaneConstants::EVENT_QUIT_BUTTON_CLICKED, logDict);
    if (scene == VelmoraConstants::SCENE_GAME) {
        if (kind == "PausePopUp" || kind == "GameOverPopUp") {
            // The time scale is global and not tied to a scene, so it is set back to normal before
            // leaving; otherwise a changed scale could carry over into car selection.
            engine::Time::SetTimeScale(1);
            LoadScene(VelmoraConstants::SCENE_CAR_SELECTION);
        } else {
            PopUpManager::Instance()->CreatePoolablePopUp(VelmoraPrefabConstants::POPUP_PAUSE);
        }
    } else if (scene == VelmoraConstants::SCENE_MAP_SELECTION) {
        LoadScene(VelmoraConstants::SCENE_CAR_SELECTION);
    } else {
        // Only together with this flag does the quit pop-up on top make the next press quit.
        isQuitShowed = true;
        PopUpManager::Instance()->CreatePoolablePopUp(VelmoraPrefabConstants::POPUP_QUIT);
    }
}

// Compares the running version with the minimum from the settings, so the settings must be loaded
// first. A version that does not parse counts as no update needed.
void GameManager::CheckIsUpdateRequired() {
    const std::string current = Platform::Info().ApplicationVersion();
    const std::string& minimum = firebaseSettings.GetMinVersion();
    isUpdateRequired = CorvaneUtilities::IsVersionLessThan(current, minimum);
    // The outcome is part of the event name, which ends in True or False, and both versions go
    // along as parameters.
    LogManager::LogCustom(std::string(LogCorvaneConstants::EVENT_UPDATE_REQUIRED_PREFIX) +
                              (isUpdateRequired ? "True" : "False"),
                          {{"MinVersion", minimum}, {"CurrentVersion", current}});
    // Made directly and stretched over its parent, not taken from a pool like the pause and quit
    // pop-ups.
    if (isUpdateRequired) CorvaneUtilities::CreatePopUp(VelmoraPrefabConstants::POPUP_UPDATE_REQUIRED);
}

}  // namespace velmora
