#pragma once
// Shows one house ad (an interstitial, a rewarded video, or the free-coins offer) as soon as the garage is
// up and the ad has loaded: a way to see and try the advertising stand-in without playing until an ad
// comes due. The free-coins offer pays like the shop's button does.
#include "engine/core/Component.h"

#include <string>

namespace velmora {

class AdPreview : public engine::Component {
public:
    static constexpr const char* kInterstitial = "interstitial";
    static constexpr const char* kRewarded = "rewarded";
    static constexpr const char* kFreeCoins = "free-coins";
    static constexpr double kLoadTimeoutSeconds = 30;  // real time after the garage opens

    std::string kind;  // one of the names above

    // A preview on an object of its own that lives across scene loads; none for an empty kind.
    static AdPreview* Begin(const std::string& kind);

    void Start() override { StartRoutine(ShowWhenLoaded()); }

private:
    engine::Routine ShowWhenLoaded();
    static bool Loaded(const std::string& kind);
    void Show();
};

}  // namespace velmora
