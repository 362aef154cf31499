// The back key and the minimum-version check of the game manager.
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/core/CorvaneUtilities.h"
#include "game/core/GameManager.h"
#include "game/core/logging/LogManager.h"
#include "game/core/popups/PopUpBase.h"
#include "game/core/popups/PopUpManager.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/platform/Platform.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace velmora {
namespace {

// Pop-ups the back key simply closes, by type.
constexpr std::array<std::string_view, 8> kClosedByBackKey = {
    "LeaderboardPopUp", "CrossPromotionPopUp", "SettingsPopUp", "UnlockCarPopUp",
    "LeaderboardActivatePopUp", "BoosterPopUp", "RatePopUp", "CategoryCompletePopUp"};

}  // namespace

void GameManager::HandleBackKey() {
    engine::Engine& e = engine::Engine::Current();
    PopUpBase* popUp = e.FindObjectOfType<PopUpBase>();
    const std::string kind = popUp ? popUp->TypeName() : "";
    if (isQuitShowed && kind == "QuitPopUp") {
        e.Quit();
        return;
    }
    if (std::find(kClosedByBackKey.begin(), kClosedByBackKey.end(), kind) != kClosedByBackKey.end()) {
        popUp->ClosePopUp();
        return;
    }
    const std::string scene = e.ActiveSceneName();
    logDict.clear();
    logDict.emplace("ActiveScene", scene);
    LogManager::LogCustom("QuitButton_Clicked", logDict);
    if (scene == VelmoraConstants::SCENE_GAME) {
        if (kind == "PausePopUp" || kind == "GameOverPopUp") {
            engine::Time::SetTimeScale(1);
            LoadScene(VelmoraConstants::SCENE_CAR_SELECTION);
        } else {
            PopUpManager::Instance()->CreatePoolablePopUp(VelmoraPrefabConstants::POPUP_PAUSE);
        }
    } else if (scene == VelmoraConstants::SCENE_MAP_SELECTION) {
        LoadScene(VelmoraConstants::SCENE_CAR_SELECTION);
    } else {
        isQuitShowed = true;
        PopUpManager::Instance()->CreatePoolablePopUp(VelmoraPrefabConstants::POPUP_QUIT);
    }
}

void GameManager::CheckIsUpdateRequired() {
    const std::string current = Platform::Info().ApplicationVersion();
    const std::string& minimum = firebaseSettings.GetMinVersion();
    isUpdateRequired = CorvaneUtilities::IsVersionLessThan(current, minimum);
    LogManager::LogCustom(std::string("UpdateRequired_") + (isUpdateRequired ? "True" : "False"),
                          {{"MinVersion", minimum}, {"CurrentVersion", current}});
    if (isUpdateRequired) CorvaneUtilities::CreatePopUp(VelmoraPrefabConstants::POPUP_UPDATE_REQUIRED);
}

}  // namespace velmora
