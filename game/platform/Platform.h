#pragma once
// Where the game reaches the platform's services. Each running engine has its own set (fresh per test);
// until one is given, the real one (or the shipped stand-in) is made on first use.
#include "game/platform/AddressOpener.h"
#include "game/platform/ConsentService.h"
#include "game/platform/PlatformInfo.h"
#include "game/platform/ads/AdNetwork.h"
#include "game/platform/notifications/NotificationService.h"
#include "game/platform/share/ShareSheet.h"

#include <memory>

namespace velmora {

class Platform {
public:
    static PlatformInfo& Info();
    static void SetInfo(std::shared_ptr<PlatformInfo> info);
    static ConsentService& Consent();
    static void SetConsent(std::shared_ptr<ConsentService> consent);
    static AddressOpener& Addresses();
    static void SetAddresses(std::shared_ptr<AddressOpener> opener);
    static AdNetwork& Ads();
    static void SetAds(std::shared_ptr<AdNetwork> network);
    static NotificationService& Notifications();
    static void SetNotifications(std::shared_ptr<NotificationService> service);
    static ShareSheet& Share();
    static void SetShare(std::shared_ptr<ShareSheet> sheet);
};

}  // namespace velmora
