#pragma once
// Runs the consent exchange once per start: ask whether consent is needed, and while it is, load and
// show the form again after each dismissal. Errors are logged and end the exchange for this run.
#include "game/core/SingletonComponent.h"
#include "game/platform/ConsentService.h"

#include <memory>

namespace velmora {

class UMPManager : public SingletonComponent<UMPManager> {
public:
    std::shared_ptr<ConsentForm> _consentForm;  // the form last loaded, or none

    // Asks for the consent information and reports ready without waiting for the answer.
    void Start() override;

    void OnConsentInfoUpdated(const ConsentError& error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<ConsentForm> consentForm, const ConsentError& error);
    void OnShowForm(const ConsentError& error);
    void ResetConsent();

private:
    // Service answers reach this manager only while it lives.
    template <class F> auto WhileAlive(F&& handler);
};

}  // namespace velmora
