#pragma once
// The door to a social network the player is never logged in to; ready once initialised.
#include "game/core/SingletonComponent.h"

#include <memory>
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
    std::shared_ptr<ISocialHelper> socialHelper;  // set by start-up
    std::vector<std::string> permissions;

    void Start() override { InitCallback(); }
    void InitCallback() { SetManagerReady(); }
    bool IsLoggedIn() const { return false; }
    // A missing list is an error; the network takes no permissions.
    void SetUserPermissions(const std::vector<std::string>* perms);
};

}  // namespace velmora
