/*
 * Starts a login through SocialManager in place of a share, provided a GameManager is active and
 * the settings choose Facebook. The message is not used.
 */
#include "game/services/ShareHelper.h"

#include "game/core/GameManager.h"
#include "game/services/SocialManager.h"

namespace velmora {

void ShareHelper::ShareURL(const std::string& /*shareMessage*/, const std::function<void(bool)>& callback) {
    if (!GameManager::IsManagerActive()) return;
    if (GameManager::Instance()->firebaseSettings.ShareInfo.ShareType != SocialShareType::Facebook) return;
    SocialManager::Instance()->LogInFacebook(callback);
}

}  // namespace velmora
