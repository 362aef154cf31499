#pragma once
// The advertising manager: configured by an IAdmobHelper at start-up, ready a few seconds after the data
// store. The advertising network itself arrives with the advertising work; until then nothing loads, so
// every show answers at once as "none available".
#include "game/core/SingletonComponent.h"

#include <functional>
#include <memory>
#include <string>

namespace velmora {

class IAdmobHelper {
public:
    virtual ~IAdmobHelper() = default;
    virtual bool EnableBanner() const = 0;
    virtual bool EnableInterstitial() const = 0;
    virtual bool EnableRewardedVideo() const = 0;
    virtual std::string GetAdmobAppId() const = 0;
    virtual std::string GetAdmobBannerId() const = 0;
    virtual std::string GetAdmobInterstitialId() const = 0;
    virtual std::string GetAdmobRewardedVideoId() const = 0;
    virtual int GetBannerAtPosition() const = 0;
};

// The game's configuration: interstitials and rewarded videos, no banner; ids from the settings.
class AdmobHelper : public IAdmobHelper {
public:
    bool EnableBanner() const override { return false; }
    bool EnableInterstitial() const override { return true; }
    bool EnableRewardedVideo() const override { return true; }
    std::string GetAdmobAppId() const override;
    std::string GetAdmobBannerId() const override;
    std::string GetAdmobInterstitialId() const override;
    std::string GetAdmobRewardedVideoId() const override;
    int GetBannerAtPosition() const override { return 1; }  // the bottom of the screen
};

class AdmobManager : public SingletonComponent<AdmobManager> {
public:
    std::shared_ptr<IAdmobHelper> admobHelper;  // set by start-up before the manager starts
    bool isInterstitialShowed = false;
    bool isRewardedVideoCompleted = false;
    int bannerHeight = 0;
    int initializeCount = 0;           // how often the network was (re)started
    int interstitialRequests = 0;      // shows asked for, a read-out for developers and tests

    void Awake() override;
    void Start() override;
    void Initialize();
    void ShowInterstitialAd(std::function<void()> callback = {});
    void ShowRewardedVideoAd(std::function<void(bool)> callback = {});
    bool IsRewardedVideoAvailable() const { return false; }

private:
    engine::Routine StartWhenStoreIsReady();
};

}  // namespace velmora
