#pragma once
// The advertising manager: configured by an IAdmobHelper at start-up, ready a few seconds after the data
// store, loading its first ads a few seconds later. It holds at most one interstitial and one rewarded
// video, and replaces each after it is shown or fails. Until an ad is loaded every show answers at once as
// "none available" and asks for a new one.
#include "game/core/SingletonComponent.h"
#include "game/platform/ads/AdNetwork.h"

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
    static constexpr double kInterstitialReloadSeconds = 1;
    static constexpr double kRewardedReloadSeconds = 5;

    std::shared_ptr<IAdmobHelper> admobHelper;  // set by start-up before the manager starts
    std::shared_ptr<FullScreenAd> interstitial;  // loaded, or none
    std::shared_ptr<FullScreenAd> rewardedAd;
    std::function<void(bool)> rewardedVideoCallback;
    std::function<void()> interstitialCallback;
    bool isInterstitialShowed = false;
    bool isRewardedVideoCompleted = false;
    int bannerHeight = 0;              // no banner is ever requested in this game
    int initializeCount = 0;           // how often the network was (re)started
    int interstitialRequests = 0;      // shows asked for, a read-out for developers and tests

    void Awake() override;
    void Start() override;
    void Initialize();
    void ShowInterstitialAd(std::function<void()> callback = {});
    void ShowRewardedVideoAd(std::function<void(bool)> callback = {});
    bool IsRewardedVideoAvailable() const { return rewardedAd && rewardedAd->CanShowAd(); }
    // A shown video still owes its answer (neither rewarded nor closed yet).
    bool IsRewardedVideoPending() const { return bool(rewardedVideoCallback); }
    void ShowBannerAd() {}
    void HideBannerAd() {}
    void DestroyBannerAd() {}
    int GetBannerAdPosition() const { return admobHelper ? admobHelper->GetBannerAtPosition() : 0; }
    int GetBannerHeightInPixels() const { return bannerHeight; }

private:
    engine::Routine StartWhenStoreIsReady();
    engine::Routine RequestLater(double realSeconds, AdFormat format);
    void RequestInterstitial();
    void RequestRewardedVideo();
    void InterstitialLoaded(std::shared_ptr<FullScreenAd> ad, const std::string& error);
    void RewardedVideoLoaded(std::shared_ptr<FullScreenAd> ad, const std::string& error);
    void InterstitialClosed();
    void RewardEarned();
    void RewardedVideoEnded();
    static void Forget(std::shared_ptr<FullScreenAd>& ad);
    // Network answers reach this manager only while it lives.
    template <class F> auto WhileAlive(F&& handler);
};

}  // namespace velmora
