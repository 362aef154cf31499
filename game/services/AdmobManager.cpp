#include "game/services/AdmobManager.h"

#include "game/core/GameManager.h"
#include "game/core/ServiceLinks.h"
#include "game/core/data/DataManager.h"

namespace velmora {
namespace {

const ServiceInfo* Services() {
    return GameManager::IsManagerActive() ? &GameManager::Instance()->firebaseSettings.Services : nullptr;
}

}  // namespace

std::string AdmobHelper::GetAdmobAppId() const { return Services() ? Services()->AdmobAppId : ""; }
std::string AdmobHelper::GetAdmobBannerId() const { return Services() ? Services()->AdmobBannerId : ""; }
std::string AdmobHelper::GetAdmobInterstitialId() const { return Services() ? Services()->AdmobInterstitialId : ""; }
std::string AdmobHelper::GetAdmobRewardedVideoId() const { return Services() ? Services()->AdmobRewardedVideoId : ""; }

void AdmobManager::Awake() {
    SingletonComponent::Awake();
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
    SetManagerReady();
    co_await engine::Wait::Seconds(5);
    Initialize();
}

void AdmobManager::Initialize() { ++initializeCount; }

void AdmobManager::ShowInterstitialAd(std::function<void()> callback) {
    ++interstitialRequests;
    if (callback) callback();
}

void AdmobManager::ShowRewardedVideoAd(std::function<void(bool)> callback) {
    if (callback) callback(false);
}

}  // namespace velmora
