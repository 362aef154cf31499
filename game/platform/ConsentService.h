#pragma once
// The advertising SDK's user-consent service as the game sees it: ask whether consent is needed, load
// its form, show it. Answers come through callbacks; an error is its text.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

enum class ConsentStatus : int { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    bool debugConsentRequired = false;  // treat the player as one who must be asked (to see the form)
};

using ConsentError = std::optional<std::string>;  // none: no error

class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    // onDismissed is told when the player closes the form, or at once with an error.
    virtual void Show(std::function<void(ConsentError)> onDismissed) = 0;
};

class ConsentService {
public:
    virtual ~ConsentService() = default;
    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& request,
                                          std::function<void(ConsentError)> onUpdated) = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual void LoadConsentForm(std::function<void(std::shared_ptr<ConsentForm>, ConsentError)> onLoaded) = 0;
    virtual void Reset() = 0;  // forgets the stored decision
};

}  // namespace velmora
