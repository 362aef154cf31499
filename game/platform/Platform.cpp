/*
 * Keeps one slot per service and fills an empty slot when its getter is first called. Getters and
 * setters find their slots through Services(), so a replacement holds only for the engine running
 * at the time of the call. The getters return plain references that own nothing: after a setter
 * replaces a service, a reference taken earlier may point to a destroyed object.
 */
#include "game/platform/Platform.h"

#include "game/platform/LocalConsentService.h"
#include "game/platform/SystemPlatformInfo.h"
#include "game/platform/ads/HouseAdNetwork.h"
#include "game/platform/notifications/LocalNotificationService.h"
#include "game/platform/share/ClipboardShareSheet.h"

#include "engine/core/Engine.h"

namespace velmora {
namespace {

// As an engine module the set belongs to one engine. The slots start out null, which the getters
// read as "not made yet".
struct PlatformServices : engine::EngineModule {
    std::shared_ptr<PlatformInfo> info;
    std::shared_ptr<ConsentService> consent;
    std::shared_ptr<AddressOpener> addresses;
    std::shared_ptr<AdNetwork> ads;
    std::shared_ptr<NotificationService> notifications;
    std::shared_ptr<ShareSheet> share;
};

// Outside a running engine (tools, early start-up) one process-wide set serves.
PlatformServices& Services() {
    // Nothing moves from this set to an engine's: a service set before the engine runs is not
    // found once it does, and has to be set again.
    static PlatformServices detached;
    engine::Engine* e = engine::Engine::CurrentOrNull();
    return e ? e->GetOrAddModule<PlatformServices>() : detached;
}

}  // namespace

PlatformInfo& Platform::Info() {
    PlatformServices& s = Services();
    if (!s.info) {
        engine::Engine* e = engine::Engine::CurrentOrNull();
        // The data directory is read only here, so it has to be in place before the first call.
        // Without an engine the path is empty.
        s.info = std::make_shared<SystemPlatformInfo>(e ? e->dataDirectory : std::filesystem::path());
    }
    return *s.info;
}

// Null empties the slot, and the next Info() makes the system one again; the other setters work
// alike.
void Platform::SetInfo(std::shared_ptr<PlatformInfo> info) { Services().info = std::move(info); }

ConsentService& Platform::Consent() {
    PlatformServices& s = Services();
    // Made with default options, so consent is not required unless a request asks for it.
    if (!s.consent) s.consent = std::make_shared<LocalConsentService>();
    return *s.consent;
}

void Platform::SetConsent(std::shared_ptr<ConsentService> consent) { Services().consent = std::move(consent); }

AddressOpener& Platform::Addresses() {
    PlatformServices& s = Services();
    if (!s.addresses) s.addresses = std::make_shared<SystemAddressOpener>();
    return *s.addresses;
}

// A test that keeps its own pointer to a RecordingAddressOpener can read the opened list after the
// game has used it.
void Platform::SetAddresses(std::shared_ptr<AddressOpener> opener) { Services().addresses = std::move(opener); }

AdNetwork& Platform::Ads() {
    PlatformServices& s = Services();
    if (!s.ads) s.ads = std::make_shared<HouseAdNetwork>();
    return *s.ads;
}

void Platform::SetAds(std::shared_ptr<AdNetwork> network) { Services().ads = std::move(network); }

NotificationService& Platform::Notifications() {
    PlatformServices& s = Services();
    // The instance stays in the slot, so later calls reach the same object and whatever state it
    // has built up.
    if (!s.notifications) s.notifications = std::make_shared<LocalNotificationService>();
    return *s.notifications;
}

void Platform::SetNotifications(std::shared_ptr<NotificationService> service) {
    Services().notifications = std::move(service);
}


ShareSheet& Platform::Share() {
    PlatformServices& s = Services();
    if (!s.share) s.share = std::make_shared<ClipboardShareSheet>();
    return *s.share;
}

void Platform::SetShare(std::shared_ptr<ShareSheet> sheet) { Services().share = std::move(sheet); }

}  // namespace velmora
