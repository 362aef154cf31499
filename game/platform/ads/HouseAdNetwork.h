#pragma once
// The advertising network the game ships: a local house network. A load answers after a short delay;
// showing puts the network's own full-screen card over the game (an interstitial the player may close
// after a few seconds, a rewarded video that pays when its countdown runs out). It can be told to have
// no fill or to fail every load, for tests and for players who want no cards.
#include "game/platform/ads/AdNetwork.h"

#include <map>
#include <optional>

namespace velmora {

class HouseAdNetwork : public AdNetwork {
public:
    struct Options {
        double loadSeconds = 2;               // real time before a load answers
        double interstitialCloseSeconds = 5;  // before the player may close an interstitial
        double rewardedSeconds = 15;          // a rewarded video's countdown
        std::optional<AdFill> fill;           // set (by the command line): wins over the configured fill
        std::string cardTemplate = "Prefabs/HouseAds/HouseAdCard";
    };

    static constexpr const char* kNoFillError = "No fill: the house network has no ad for this request.";
    static constexpr const char* kFailedError = "Network error: the house ad could not be loaded.";
    static constexpr const char* kNotStartedError = "The house network has not been started.";
    static constexpr const char* kNoUnitError = "No ad unit id is configured.";

    HouseAdNetwork() : HouseAdNetwork(Options{}) {}
    explicit HouseAdNetwork(Options options);

    void Initialize(const AdNetworkConfig& config) override;
    void SetMediationConsent(const std::string& key, bool value) override { mediationConsent[key] = value; }
    void Load(AdFormat format, const std::string& unitId, LoadCallback onLoaded) override;

    AdFill fill() const { return options.fill.value_or(configuredFill); }
    const std::map<std::string, bool>& MediationConsent() const { return mediationConsent; }

private:
    class Ad;

    Options options;
    AdFill configuredFill = AdFill::Fill;
    bool initialized = false;
    std::map<std::string, bool> mediationConsent;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);  // answers outliving the network are dropped
};

}  // namespace velmora
