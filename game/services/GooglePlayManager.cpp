/*
 * Publishes the achievements screen through ServiceLinks, so callers can open it without knowing
 * this class. The link looks the manager up at each call and does nothing while none is active.
 */
#include "game/services/GooglePlayManager.h"

#include "game/core/ServiceLinks.h"
#include "game/core/popups/PopUpManager.h"
#include "game/core/settings/VelmoraPrefabConstants.h"

namespace velmora {

void GooglePlayManager::Awake() {
    StoreServiceManager::Awake();
    ServiceLinks::Current().showAchievementsUI = [] {
        if (IsManagerActive()) Instance()->ShowAchievementsUI();
    };
}

void GooglePlayManager::ShowAchievementsUI() {
    PopUpManager::Instance()->CreatePoolablePopUp(VelmoraPrefabConstants::POPUP_ACHIEVEMENTS);
}

}  // namespace velmora
