#include "game/services/SocialManager.h"

#include "game/core/GameManager.h"

namespace velmora {
namespace {

const FirebaseSettings* Settings() {
    return GameManager::IsManagerActive() ? &GameManager::Instance()->firebaseSettings : nullptr;
}

}  // namespace

std::string SocialHelper::GetAppDownloadLink() const { return Settings() ? Settings()->Links.StorePageUrl : ""; }
std::string SocialHelper::GetSocialShareLink() const { return Settings() ? Settings()->ShareInfo.Link : ""; }
std::string SocialHelper::GetFacebookPage() const { return Settings() ? Settings()->Links.SocialPageUrl : ""; }

void SocialManager::SetUserPermissions(const std::vector<std::string>* perms) {
    if (!perms) {
        engine::Log::Error("SocialManagar :: SetUserPermissions :: Permissions cannot be null");
        return;
    }
    permissions = *perms;
}

}  // namespace velmora
