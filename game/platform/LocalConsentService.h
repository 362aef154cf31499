#pragma once
// The consent stand-in the game ships: consent is not required unless configured (or the request asks so).
// Required, it shows its own form in the game window until the player answers (Dismiss); a decision is
// remembered in the plain preference store between runs. Each step can be made to answer an error.
#include "game/platform/ConsentService.h"

#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class GameObject;
}

namespace velmora {

class LocalConsentService : public ConsentService {
public:
    static constexpr const char* kDecisionKey = "ConsentDecision";  // 1 consented, 2 declined
    static constexpr const char* kFormTemplate = "Prefabs/Platform/ConsentForm";

    struct Options {
        bool required = false;
        std::string updateError;  // non-empty: the information request answers this error
        std::string loadError;    // ... the form request
        std::string showError;    // ... showing the form
    };

    LocalConsentService() : LocalConsentService(Options{}) {}
    explicit LocalConsentService(Options options);

    void RequestConsentInfoUpdate(const ConsentRequestParameters& request, std::function<void(ConsentError)> onUpdated) override;
    bool IsConsentFormAvailable() const override { return updated && required; }
    ConsentStatus GetConsentStatus() const override { return status; }
    void LoadConsentForm(std::function<void(std::shared_ptr<ConsentForm>, ConsentError)> onLoaded) override;
    void Reset() override;

    // The player closes the shown form, having decided (to consent, or not) or not at all.
    void Dismiss(bool decided, bool consented = true);
    bool IsFormShowing() const { return bool(pendingDismissal); }
    int FormsShown() const { return formsShown; }
    const ConsentRequestParameters& LastRequest() const { return lastRequest; }

private:
    class Form;
    static ConsentError ErrorOf(const std::string& text);
    void ShowFormCard();

    Options options;
    ConsentStatus status = ConsentStatus::Unknown;
    bool updated = false;
    bool decided = false;  // also read from the store at each information request
    bool required = false;
    ConsentRequestParameters lastRequest;
    std::function<void(ConsentError)> pendingDismissal;
    int formsShown = 0;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);  // forms outliving the service do nothing
    engine::Ref<engine::GameObject> formCard;
};

}  // namespace velmora
