#pragma once
// The door to a social network the player is never logged in to. Its own operations do nothing; only
// liking the game's page and sharing the download link on the second network do work: they open a web
// address and report back after a fixed delay of game time. Nothing makes it ready in this game.
#include "game/core/SingletonComponent.h"
#include "game/services/FriendInfo.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class ISocialHelper {
public:
    virtual ~ISocialHelper() = default;
    virtual std::string GetAppDownloadLink() const = 0;
    virtual std::string GetSocialShareLink() const = 0;
    virtual std::string GetFacebookPage() const = 0;
};

// The game's addresses, from the settings.
class SocialHelper : public ISocialHelper {
public:
    std::string GetAppDownloadLink() const override;
    std::string GetSocialShareLink() const override;
    std::string GetFacebookPage() const override;
};

class SocialManager : public SingletonComponent<SocialManager> {
public:
    static constexpr double kLikeSeconds = 2;   // game time before a like reports back
    static constexpr double kShareSeconds = 3;  // ... a share on the second network

    using Callback = std::function<void(bool)>;

    std::map<std::string, FriendInfo> friendDict;  // stays empty
    bool enableSyncFriends = true;
    std::string GOOGLE_PLAY_SHARER;  // the configured share address, read when first needed
    std::vector<std::string> permissions;
    std::shared_ptr<ISocialHelper> socialHelper;  // set by start-up

    void Awake() override;
    void InitCallback() { SetManagerReady(); }
    bool IsLoggedIn() const { return false; }
    // A missing list is an error; the network takes no permissions.
    void SetUserPermissions(const std::vector<std::string>* perms);

    void LogInFacebook(const Callback& /*callback*/ = {}) {}
    void ShareFeedOnFacebook(const std::string& /*message*/, const Callback& /*callback*/ = {}) {}
    void ShareLinkOnFacebook(const std::string& /*message*/, const Callback& /*callback*/ = {}) {}
    void RequestMyDetails() {}
    void RequestFriendsDetails() {}
    const FriendInfo* GetFriendInfo(const std::string& friendId) const;

    // Opens the page (or share address) and answers true after the delay; false at once when the address
    // could not be opened.
    void LikeOnFacebook(Callback callback);
    void ShareOnGooglePlay(Callback callback);
    // The network's overlay: the game stands still while it covers the game.
    void OnOverlayVisibilityChanged(bool isGameShown);

private:
    void OpenThenAnswer(const std::string& address, double seconds, Callback callback);
    engine::Routine AnswerLater(double seconds, Callback callback);
    std::string Sharer() const;
};

}  // namespace velmora
