#pragma once
// The advertising network as the game sees it: start it, load a full-screen ad for a unit id, show it.
// Every answer and ad event arrives on the main thread, from the frame loop.
#include "engine/json/EnumNames.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace velmora {

enum class AdFormat { Interstitial, Rewarded };

// What a network that can be told so answers to a load: an ad, nothing to show, or an error.
enum class AdFill : int { Fill = 0, NoFill = 1, FailToLoad = 2 };

// A loaded interstitial or rewarded video. Handlers are set by whoever holds it.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual bool CanShowAd() const = 0;
    // onUserEarnedReward: rewarded videos only, once the player has watched to the end.
    virtual void Show(std::function<void()> onUserEarnedReward = {}) = 0;
    virtual void Destroy() = 0;  // stops showing (if it does) and never raises an event again
    virtual std::string ResponseInfo() const = 0;

    std::function<void()> onClosed;
    std::function<void(const std::string& error)> onFailedToShow;
};

struct AdNetworkConfig {
    std::string appId;
    AdFill houseFill = AdFill::Fill;  // read by the house network only
};

class AdNetwork {
public:
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, const std::string& error)>;

    virtual ~AdNetwork() = default;
    virtual void Initialize(const AdNetworkConfig& config) = 0;
    // A consent value for the one mediated network ("gdpr.consent", ...).
    virtual void SetMediationConsent(const std::string& key, bool value) = 0;
    // Answers later: an ad (error empty) or none with the network's error text.
    virtual void Load(AdFormat format, const std::string& unitId, LoadCallback onLoaded) = 0;
};

}  // namespace velmora

template <> struct engine::EnumNames<velmora::AdFill> {
    static constexpr std::pair<velmora::AdFill, const char*> entries[] = {{velmora::AdFill::Fill, "Fill"},
                                                                          {velmora::AdFill::NoFill, "NoFill"},
                                                                          {velmora::AdFill::FailToLoad, "FailToLoad"}};
};
