#include "game/platform/LocalConsentService.h"

namespace velmora {

class LocalConsentService::Form : public ConsentForm {
public:
    Form(LocalConsentService& service, std::weak_ptr<bool> alive) : service(service), alive(std::move(alive)) {}
    void Show(std::function<void(ConsentError)> onDismissed) override {
        if (alive.expired()) return;
        if (ConsentError error = ErrorOf(service.options.showError)) return onDismissed(error);
        ++service.formsShown;
        service.pendingDismissal = std::move(onDismissed);
    }

private:
    LocalConsentService& service;
    std::weak_ptr<bool> alive;
};

LocalConsentService::LocalConsentService(Options options) : options(std::move(options)) {}

ConsentError LocalConsentService::ErrorOf(const std::string& text) {
    return text.empty() ? ConsentError() : ConsentError(text);
}

void LocalConsentService::RequestConsentInfoUpdate(const ConsentRequestParameters& request,
                                                   std::function<void(ConsentError)> onUpdated) {
    lastRequest = request;
    if (ConsentError error = ErrorOf(options.updateError)) return onUpdated(error);
    updated = true;
    if (!options.required) status = ConsentStatus::NotRequired;
    else status = decided ? ConsentStatus::Obtained : ConsentStatus::Required;
    onUpdated(std::nullopt);
}

void LocalConsentService::LoadConsentForm(std::function<void(std::shared_ptr<ConsentForm>, ConsentError)> onLoaded) {
    if (ConsentError error = ErrorOf(options.loadError)) return onLoaded(nullptr, error);
    onLoaded(std::make_shared<Form>(*this, alive), std::nullopt);
}

void LocalConsentService::Reset() {
    decided = false;
    updated = false;
    status = ConsentStatus::Unknown;
}

void LocalConsentService::Dismiss(bool decidedNow) {
    if (!pendingDismissal) return;
    if (decidedNow) {
        decided = true;
        status = ConsentStatus::Obtained;
    }
    auto callback = std::move(pendingDismissal);
    pendingDismissal = nullptr;
    callback(std::nullopt);
}

}  // namespace velmora
