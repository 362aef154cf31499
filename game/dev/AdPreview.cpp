/*
 * Waits in a coroutine for the garage scene, then for an ad of the wanted kind, and shows it
 * through the ad manager or the free-coins button.
 */
#include "game/dev/AdPreview.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/services/AdmobManager.h"
#include "game/ui/RewardedVideoButtonUI.h"

namespace velmora {

AdPreview* AdPreview::Begin(const std::string& kind) {
    if (kind.empty()) return nullptr;
    engine::GameObject* holder = engine::GameObject::Create("AdPreview");
    engine::DontDestroyOnLoad(holder);
    auto* preview = holder->AddComponent<AdPreview>();
    preview->kind = kind;
    return preview;
}

// Free coins are paid for by a rewarded video, so each kind but the interstitial asks for one of
// those.
bool AdPreview::Loaded(const std::string& kind) {
    if (!AdmobManager::IsManagerActive()) return false;
    AdmobManager* ads = AdmobManager::Instance();
    if (kind == kInterstitial) return ads->interstitial && ads->interstitial->CanShowAd();
    return ads->IsRewardedVideoAvailable();
}

engine::Routine AdPreview::ShowWhenLoaded() {
    co_await engine::Wait::Until(
        [] { return engine::Engine::Current().ActiveSceneName() == VelmoraConstants::SCENE_CAR_SELECTION; });
    // The clock starts once the garage is active, and the wait before that has no limit: a garage
    // reached at 12 s gives up after 42 s.
    double giveUpAt = engine::Time::realtimeSinceStartup() + kLoadTimeoutSeconds;
    // Named, not a temporary of the co_await: g++ 12 destroys such a temporary's captures twice.
    std::function<bool()> loadedOrLate = [k = kind, giveUpAt] {
        return Loaded(k) || engine::Time::realtimeSinceStartup() > giveUpAt;
    };
    co_await engine::Wait::Until(loadedOrLate);
    // A timeout only warns; Show is still called.
    if (!Loaded(kind)) engine::Log::Warning("AdPreview :: no {} ad has loaded; showing what there is", kind);
    Show();
}

void AdPreview::Show() {
    if (!AdmobManager::IsManagerActive()) return;
    AdmobManager* ads = AdmobManager::Instance();
    engine::Log::Info("AdPreview :: showing {}", kind);
    if (kind == kInterstitial) return ads->ShowInterstitialAd();
    if (kind == kRewarded)
        return ads->ShowRewardedVideoAd([](bool earned) { engine::Log::Info("AdPreview :: reward earned: {}", earned); });
    // Reached by any kind other than the two above. The button is added to the preview's own
    // object and clicked from code.
    RewardedVideoButtonUI* freeCoins = gameObject()->AddComponent<RewardedVideoButtonUI>();
    freeCoins->RewardedVideoButtonClicked();
}

}  // namespace velmora
