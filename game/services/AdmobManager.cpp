/*
 * Loads, shows and replaces two kinds of full-screen ad, interstitials and rewarded videos,
 * through the platform's ad network. Start waits for the data store; Initialize then configures
 * the network and requests each format the helper enables. The answer reaches InterstitialLoaded
 * or RewardedVideoLoaded, which stores the ad and hooks its ending, and the ending schedules the
 * next request through RequestLater. A failed load schedules nothing: the next show that finds no
 * ad asks again. The caller's callback waits in a member from the show until the ad's answer.
 */
#include "game/services/AdmobManager.h"

#include "game/core/GameManager.h"
#include "game/core/ServiceLinks.h"
#include "game/core/data/DataManager.h"
#include "game/core/logging/LogManager.h"
#include "game/platform/Platform.h"
#include "game/core/logging/LogCorvaneConstants.h"

#include "engine/core/Ref.h"

namespace velmora {
namespace {

// Null while no GameManager is active: the id getters then return an empty string and Initialize
// leaves houseFill at its default. The pointer leads into the GameManager instance, so fetch it
// anew for each use instead of keeping it.
const ServiceInfo* Services() {
    return GameManager::IsManagerActive() ? &GameManager::Instance()->firebaseSettings.Services : nullptr;
}

}  // namespace

std::string AdmobHelper::GetAdmobAppId() const { return Services() ? Services()->AdmobAppId : ""; }
std::string AdmobHelper::GetAdmobBannerId() const { return Services() ? Services()->AdmobBannerId : ""; }
std::string AdmobHelper::GetAdmobInterstitialId() const { return Services() ? Services()->AdmobInterstitialId : ""; }
std::string AdmobHelper::GetAdmobRewardedVideoId() const { return Services() ? Services()->AdmobRewardedVideoId : ""; }

// Wraps a handler so that it receives the manager as its first argument and is skipped once the
// Ref no longer yields one. The network can answer after this component is gone, when a captured
// "this" would dangle. The return type is deduced, so this definition must stay above its first
// use.
template <class F> auto AdmobManager::WhileAlive(F&& handler) {
    return [self = engine::Ref<AdmobManager>(this), handler = std::forward<F>(handler)](auto&&... args) {
        if (AdmobManager* manager = self.Get()) handler(*manager, std::forward<decltype(args)>(args)...);
    };
}

void AdmobManager::Awake() {
    SingletonComponent::Awake();
    // The link captures nothing and looks the manager up at each call, so it does nothing while
    // none is active.
    ServiceLinks::Current().showInterstitialAd = [] {
        if (IsManagerActive()) Instance()->ShowInterstitialAd();
    };
}

void AdmobManager::Start() { StartRoutine(StartWhenStoreIsReady()); }

engine::Routine AdmobManager::StartWhenStoreIsReady() {
    co_await DataManager::WaitForActivation();
    co_await engine::Wait::Seconds(3);
    if (!admobHelper) {
        engine::Log::Error("AdmobManager --> IAdmobHelper cannot be null");
        co_return;
    }
    // Being ready does not mean an ad is loaded: Initialize runs 3 + 5 = 8 seconds after the
    // store's activation, and the loads it starts answer later still.
    SetManagerReady();
    co_await engine::Wait::Seconds(5);
    Initialize();
}

// Without its configuration (start-up has not set it) there is nothing to start.
void AdmobManager::Initialize() {
    // Counts calls, including those that return below for want of a helper. ConnectionManager
    // calls this again when the connection returns, and the requests below then replace ads
    // already loaded.
    ++initializeCount;
    if (!admobHelper) return;
    AdNetworkConfig config{.appId = admobHelper->GetAdmobAppId()};
    if (const ServiceInfo* services = Services()) config.houseFill = services->HouseAdFill;
    AdNetwork& network = Platform::Ads();
    network.Initialize(config);
    network.SetMediationConsent("gdpr.consent", true);
    network.SetMediationConsent("privacy.consent", true);
    network.SetMediationConsent("user.nonbehavioral", false);
    // The network raises its events from the frame loop: they arrive on the main thread already.
    if (admobHelper->EnableInterstitial()) RequestInterstitial();
    if (admobHelper->EnableRewardedVideo()) RequestRewardedVideo();
}

// Destroys the ad before letting go of it, since reset alone would only drop this one reference.
// It takes the member by reference to empty it, and an empty one is fine.
void AdmobManager::Forget(std::shared_ptr<FullScreenAd>& ad) {
    if (ad) ad->Destroy();
    ad.reset();
}

engine::Routine AdmobManager::RequestLater(double realSeconds, AdFormat format) {
    // Real time, so a game whose time scale is zero still gets its next ad.
    co_await engine::Wait::RealSeconds(realSeconds);
    if (format == AdFormat::Interstitial) RequestInterstitial();
    else RequestRewardedVideo();
}

void AdmobManager::RequestInterstitial() {
    // The old ad goes before the new one is asked for, so until the answer arrives a show finds
    // none and takes its fallback path.
    Forget(interstitial);
    Platform::Ads().Load(AdFormat::Interstitial, admobHelper ? admobHelper->GetAdmobInterstitialId() : "",
                         WhileAlive([](AdmobManager& m, std::shared_ptr<FullScreenAd> ad, const std::string& error) {
                             m.InterstitialLoaded(std::move(ad), error);
                         }));
}

void AdmobManager::InterstitialLoaded(std::shared_ptr<FullScreenAd> ad, const std::string& error) {
    if (!ad) return engine::Log::Error("interstitial ad failed to load an ad with error : {}", error);
    engine::Log::Info("Interstitial ad loaded with response : {}", ad->ResponseInfo());
    Forget(interstitial);  // a reload asked for meanwhile answers last
    interstitial = std::move(ad);
    interstitial->onClosed = WhileAlive([](AdmobManager& m) { m.InterstitialClosed(); });
    // One that cannot show ends like a closed one, so its caller still hears the end.
    interstitial->onFailedToShow = WhileAlive([](AdmobManager& m, const std::string&) { m.InterstitialClosed(); });
}

void AdmobManager::RequestRewardedVideo() {
    Forget(rewardedAd);
    Platform::Ads().Load(AdFormat::Rewarded, admobHelper ? admobHelper->GetAdmobRewardedVideoId() : "",
                         WhileAlive([](AdmobManager& m, std::shared_ptr<FullScreenAd> ad, const std::string& error) {
                             m.RewardedVideoLoaded(std::move(ad), error);
                         }));
}

// The two hooks cover only the video's end; the reward comes separately, through the handler given
// to Show.
void AdmobManager::RewardedVideoLoaded(std::shared_ptr<FullScreenAd> ad, const std::string& error) {
    if (!ad) return engine::Log::Error("Rewarded ad failed to load an ad with error : {}", error);
    engine::Log::Info("Rewarded ad loaded with response : {}", ad->ResponseInfo());
    Forget(rewardedAd);
    rewardedAd = std::move(ad);
    rewardedAd->onClosed = WhileAlive([](AdmobManager& m) { m.RewardedVideoEnded(); });
    rewardedAd->onFailedToShow = WhileAlive([](AdmobManager& m, const std::string&) { m.RewardedVideoEnded(); });
}

// With a showable ad the callback waits for InterstitialClosed; without one it is called at once
// and a reload follows a second later. Either way the caller can carry on from its callback.
void AdmobManager::ShowInterstitialAd(std::function<void()> callback) {
    ++interstitialRequests;
    interstitialCallback = std::move(callback);
    if (interstitial && interstitial->CanShowAd()) {
        // Set before Show: should the ad fail within that call, InterstitialClosed clears the
        // flag, and setting it afterwards would leave it true.
        isInterstitialShowed = true;
        LogManager::LogCustom(LogCorvaneConstants::EVENT_INTERSTITIAL_AD_SHOW);
        interstitial->Show();
        return;
    }
    // Runs a copy, because a callback that asks for another show overwrites the member while it is
    // still running.
    if (auto answer = interstitialCallback) answer();
    Forget(interstitial);
    StartRoutine(RequestLater(kInterstitialReloadSeconds, AdFormat::Interstitial));
}

void AdmobManager::InterstitialClosed() {
    Forget(interstitial);
    StartRoutine(RequestLater(kInterstitialReloadSeconds, AdFormat::Interstitial));
    isInterstitialShowed = false;
    // The member is emptied before the call, so a callback may start another show and store its
    // own, and a second ending cannot answer twice. It runs last, when the old ad is gone and the
    // flag is down.
    if (auto answer = std::exchange(interstitialCallback, nullptr)) answer();
}

// Answers false only when no video can be shown. For a shown video the callback gets true once the
// reward is earned, and is dropped uncalled if the video ends without one.
void AdmobManager::ShowRewardedVideoAd(std::function<void(bool)> callback) {
    if (!IsRewardedVideoAvailable()) {
        if (callback) callback(false);
        StartRoutine(RequestLater(kRewardedReloadSeconds, AdFormat::Rewarded));
        return;
    }
    rewardedVideoCallback = std::move(callback);
    LogManager::LogCustom(LogCorvaneConstants::EVENT_REWARDED_VIDEO_AD_SHOW);
    rewardedAd->Show(WhileAlive([](AdmobManager& m) { m.RewardEarned(); }));
}

// The reward pushes the next interstitial back by a full pause between ads.
void AdmobManager::RewardEarned() {
    // True only while the callback runs, so code called from it can tell that a reward is being
    // paid.
    isRewardedVideoCompleted = true;
    if (auto answer = std::exchange(rewardedVideoCallback, nullptr)) answer(true);
    isRewardedVideoCompleted = false;
    if (GameManager::IsManagerActive()) GameManager::Instance()->RefreshNextAdsAt();
}

// Closed (early or after the reward) or failed to show: a video closed early pays nothing.
void AdmobManager::RewardedVideoEnded() {
    // After a reward this is empty already. The ended ad stays in rewardedAd until
    // RequestRewardedVideo forgets it five seconds later; until then availability rests on its
    // CanShowAd.
    rewardedVideoCallback = nullptr;
    StartRoutine(RequestLater(kRewardedReloadSeconds, AdFormat::Rewarded));
}

}  // namespace velmora
