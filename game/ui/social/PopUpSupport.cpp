/*
 * Gives the pop-ups and buttons short ways to the data, settings, platform and pop-up managers.
 * Nothing is cached: each call looks its manager up again, so a caller sees the current state and
 * must check a returned pointer for null.
 */
#include "game/ui/social/PopUpSupport.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/core/popups/PopUpManager.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/core/tweens/TweenHelper.h"
#include "game/platform/Platform.h"

namespace velmora::popup_support {

std::shared_ptr<CommonData> Common() {
    return DataManager::IsManagerActive() ? DataManager::Instance()->GetData<CommonData>() : nullptr;
}

void SaveData() {
    if (DataManager::IsManagerActive()) DataManager::Instance()->SaveData();
}

// The pointer leads into the GameManager's own member, so use it at once rather than storing it.
const FirebaseSettings* Settings() {
    return GameManager::IsManagerActive() ? &GameManager::Instance()->firebaseSettings : nullptr;
}

void OpenAddress(const std::string& address, const char* what) {
    if (address.empty()) {
        engine::Log::Error("{} :: no address is configured", what);
        return;
    }
    Platform::Addresses().Open(address);
}

void FloatingMessage(const std::string& messageOrKey) { TweenHelper::CreateTween(messageOrKey, TweenHelper::ABOVE_CENTER); }

// A missing record reads the same as a name never chosen, so LeaderboardButtonUI then asks for a
// name first.
bool HasChosenName() {
    auto common = Common();
    return common && common->isPlayerNameChanged;
}

void OpenLeaderboard() { PopUpManager::Instance()->CreatePoolablePopUp(VelmoraPrefabConstants::POPUP_LEADERBOARD); }

}  // namespace velmora::popup_support
