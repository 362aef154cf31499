#pragma once
// The consent stand-in the game ships: consent is not required unless configured. Configured as
// required, its form stays open until Dismiss (a test, or a future screen, plays the player); each step
// can be made to answer an error.
#include "game/platform/ConsentService.h"

#include <memory>

namespace velmora {

class LocalConsentService : public ConsentService {
public:
    struct Options {
        bool required = false;
        std::string updateError;  // non-empty: the information request answers this error
        std::string loadError;    // ... the form request
        std::string showError;    // ... showing the form
    };

    LocalConsentService() : LocalConsentService(Options{}) {}
    explicit LocalConsentService(Options options);

    void RequestConsentInfoUpdate(const ConsentRequestParameters& request, std::function<void(ConsentError)> onUpdated) override;
    bool IsConsentFormAvailable() const override { return updated && options.required; }
    ConsentStatus GetConsentStatus() const override { return status; }
    void LoadConsentForm(std::function<void(std::shared_ptr<ConsentForm>, ConsentError)> onLoaded) override;
    void Reset() override;

    // The player closes the shown form, having decided or not.
    void Dismiss(bool decided);
    bool IsFormShowing() const { return bool(pendingDismissal); }
    int FormsShown() const { return formsShown; }
    const ConsentRequestParameters& LastRequest() const { return lastRequest; }

private:
    class Form;
    static ConsentError ErrorOf(const std::string& text);

    Options options;
    ConsentStatus status = ConsentStatus::Unknown;
    bool updated = false;
    bool decided = false;
    ConsentRequestParameters lastRequest;
    std::function<void(ConsentError)> pendingDismissal;
    int formsShown = 0;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);  // forms outliving the service do nothing
};

}  // namespace velmora
