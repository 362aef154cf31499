/*
 * Simulates an ad network with local cards. Load decides the outcome at once but answers through a
 * timer, handing over either an Ad or an error text. Showing that Ad instantiates the card prefab
 * and wires the card's callbacks back to the Ad, which passes them on to its holder's handlers.
 * Initialize has to come before Load, or the load answers with an error.
 */
#include "game/platform/ads/HouseAdNetwork.h"

#include "game/platform/StandInTimers.h"
#include "game/platform/ads/HouseAdCard.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

namespace velmora {

// One loaded ad, good for a single Show. It must be owned by a shared_ptr, because Show calls
// shared_from_this. The card belongs to the engine; the ad only refers to it and destroys it on
// closing or on Destroy.
class HouseAdNetwork::Ad : public FullScreenAd, public std::enable_shared_from_this<Ad> {
public:
    Ad(AdFormat format, Options options, std::string unitId)
        : format(format), options(std::move(options)), unitId(std::move(unitId)) {}

    bool CanShowAd() const override { return !shown && !destroyed; }
    std::string ResponseInfo() const override {
        return fmt::format("house network, {} unit '{}'", format == AdFormat::Rewarded ? "rewarded" : "interstitial", unitId);
    }

    void Show(std::function<void()> onUserEarnedReward) override {
        std::shared_ptr<Ad> keep = shared_from_this();  // a handler may let go of this ad while it runs
        if (!CanShowAd()) return Fail("this ad has been shown already");
        // Set before the card is made, so an ad whose template fails is used up as well.
        shown = true;
        engine::GameObject* object = engine::Instantiate(options.cardTemplate);
        HouseAdCard* card = object ? object->GetComponent<HouseAdCard>() : nullptr;
        if (!card) {
            if (object) engine::Destroy(object);
            return Fail("the card template '" + options.cardTemplate + "' cannot be shown");
        }
        engine::DontDestroyOnLoad(object);
        cardObject = object;
        // The card's callbacks hold the ad weakly, so the card does not keep it alive, and they do
        // nothing once it is gone.
        std::weak_ptr<Ad> self = weak_from_this();
        bool rewarded = format == AdFormat::Rewarded;
        card->Begin(rewarded, rewarded ? options.rewardedSeconds : options.interstitialCloseSeconds,
                    [self, reward = std::move(onUserEarnedReward)] {
                        // Destroy cannot clear the reward, which is held by the card, so the flag
                        // is checked here.
                        if (auto ad = self.lock(); ad && !ad->destroyed && reward) reward();
                    },
                    [self] {
                        if (auto ad = self.lock()) ad->Closed();
                    });
    }

    void Destroy() override {
        destroyed = true;
        onClosed = nullptr;
        onFailedToShow = nullptr;
        RemoveCard();
    }

private:
    void Closed() {
        RemoveCard();
        // A copy is called, because the handler may call Destroy, which clears onClosed while it
        // is still running.
        if (auto closed = onClosed) closed();
    }
    void Fail(const std::string& error) {
        engine::Log::Error("HouseAdNetwork :: {}", error);
        if (auto failed = onFailedToShow) failed(error);
    }
    void RemoveCard() {
        if (engine::GameObject* object = cardObject.Get()) engine::Destroy(object);
        cardObject = nullptr;
    }

    AdFormat format;
    Options options;
    std::string unitId;
    bool shown = false;
    bool destroyed = false;
    engine::Ref<engine::GameObject> cardObject;
};

HouseAdNetwork::HouseAdNetwork(Options options) : options(std::move(options)) {}

void HouseAdNetwork::Initialize(const AdNetworkConfig& config) {
    configuredFill = config.houseFill;
    initialized = true;
}

void HouseAdNetwork::Load(AdFormat format, const std::string& unitId, LoadCallback onLoaded) {
    std::string error;
    // The first matching reason wins: an unstarted network reports that even when the unit id is
    // empty too.
    if (!initialized) error = kNotStartedError;
    else if (unitId.empty()) error = kNoUnitError;
    else if (fill() == AdFill::NoFill) error = kNoFillError;
    else if (fill() == AdFill::FailToLoad) error = kFailedError;
    // The flag dies with the network, so an expired pointer tells the timer to drop its answer.
    std::weak_ptr<bool> networkAlive = alive;
    std::shared_ptr<Ad> ad = error.empty() ? std::make_shared<Ad>(format, options, unitId) : nullptr;
    // Failures wait for the same delay as ads and arrive with a null ad. The fill was settled
    // above, so changing it during the wait does not affect this load.
    AfterRealSeconds(options.loadSeconds, [networkAlive, ad, error, onLoaded = std::move(onLoaded)] {
        if (!networkAlive.expired() && onLoaded) onLoaded(ad, error);
    });
}

}  // namespace velmora
