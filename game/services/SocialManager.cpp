/*
 * Opens web addresses for liking and sharing and answers the caller by a timer. LikeOnFacebook and
 * ShareOnGooglePlay each pass an address and a delay to OpenThenAnswer, which answers false at
 * once if the address does not open and otherwise leaves AnswerLater to report true. That true
 * means the address opened and the delay passed, not that the player liked or shared anything.
 */
#include "game/services/SocialManager.h"

#include "game/core/GameManager.h"
#include "game/core/ServiceLinks.h"
#include "game/platform/Platform.h"
#include "game/services/UrlEncoding.h"

#include "engine/core/Time.h"

namespace velmora {
namespace {

const FirebaseSettings* Settings() {
    return GameManager::IsManagerActive() ? &GameManager::Instance()->firebaseSettings : nullptr;
}

}  // namespace

std::string SocialHelper::GetAppDownloadLink() const { return Settings() ? Settings()->Links.StorePageUrl : ""; }
std::string SocialHelper::GetSocialShareLink() const { return Settings() ? Settings()->ShareInfo.Link : ""; }
std::string SocialHelper::GetFacebookPage() const { return Settings() ? Settings()->Links.SocialPageUrl : ""; }

void SocialManager::Awake() {
    SingletonComponent::Awake();
    ServiceLinks::Current().isSocialLoggedIn = [] { return IsManagerActive() && Instance()->IsLoggedIn(); };
}

// Copies the list, so the caller keeps its own. Null is logged and leaves the earlier permissions
// in force.
void SocialManager::SetUserPermissions(const std::vector<std::string>* perms) {
    if (!perms) {
        engine::Log::Error("SocialManagar :: SetUserPermissions :: Permissions cannot be null");
        return;
    }
    permissions = *perms;
}

// Null for an unknown id. The pointer leads into friendDict, so do not hold it across changes to
// that dictionary.
const FriendInfo* SocialManager::GetFriendInfo(const std::string& friendId) const {
    auto it = friendDict.find(friendId);
    return it == friendDict.end() ? nullptr : &it->second;
}

std::string SocialManager::Sharer() const {
    // A sharer address set on the manager wins over the one in the settings.
    if (!GOOGLE_PLAY_SHARER.empty()) return GOOGLE_PLAY_SHARER;
    return Settings() ? Settings()->Links.GooglePlaySharerUrl : "";
}

void SocialManager::LikeOnFacebook(Callback callback) {
    OpenThenAnswer(socialHelper ? socialHelper->GetFacebookPage() : "", kLikeSeconds, std::move(callback));
}

// The download link is one value of the share address's query, so it is encoded as one.
void SocialManager::ShareOnGooglePlay(Callback callback) {
    std::string link = socialHelper ? socialHelper->GetAppDownloadLink() : "";
    // The link is appended directly, so the sharer address must end where the value begins, for
    // example with "url=".
    OpenThenAnswer(Sharer() + EncodeUrlComponent(link), kShareSeconds, std::move(callback));
}

void SocialManager::OpenThenAnswer(const std::string& address, double seconds, Callback callback) {
    if (!Platform::Addresses().Open(address)) {
        if (callback) callback(false);
        return;
    }
    StartRoutine(AnswerLater(seconds, std::move(callback)));
}

engine::Routine SocialManager::AnswerLater(double seconds, Callback callback) {
    co_await engine::Wait::Seconds(seconds);  // game time: a paused game waits
    if (callback) callback(true);
}

// A scale of zero also holds back AnswerLater, which waits in game time: with two seconds left
// when the overlay opens, the answer comes two seconds after it closes. Closing sets the scale to
// 1, whatever it was before.
void SocialManager::OnOverlayVisibilityChanged(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

}  // namespace velmora
