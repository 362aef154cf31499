/*
 * Each consent step hands the platform service a handler that runs the next one: information
 * update, form load, display, then load again. A loaded form is shown only while the status is
 * Required, so the cycle stops when the status changes or a step reports an error.
 */
#include "game/services/UMPManager.h"

#include "game/core/GameManager.h"
#include "game/platform/Platform.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace velmora {

// The handler holds a Ref instead of a bare this, so an answer that comes after the manager is
// gone is dropped.
template <class F> auto UMPManager::WhileAlive(F&& handler) {
    return [self = engine::Ref<UMPManager>(this), handler = std::forward<F>(handler)](auto&&... args) {
        if (UMPManager* manager = self.Get()) handler(*manager, std::forward<decltype(args)>(args)...);
    };
}

void UMPManager::Start() {
    ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    // The activity test comes first, so with no active GameManager the settings are not read and
    // the flag is false.
    request.debugConsentRequired =
        GameManager::IsManagerActive() && GameManager::Instance()->firebaseSettings.Services.ConsentRequired;
    Platform::Consent().RequestConsentInfoUpdate(
        request, WhileAlive([](UMPManager& m, const ConsentError& error) { m.OnConsentInfoUpdated(error); }));
    SetManagerReady();
}

void UMPManager::OnConsentInfoUpdated(const ConsentError& error) {
    if (error) return engine::Log::Error("UMPManager :: {}", *error);
    if (Platform::Consent().IsConsentFormAvailable()) LoadConsentForm();
}

void UMPManager::LoadConsentForm() {
    Platform::Consent().LoadConsentForm(
        WhileAlive([](UMPManager& m, std::shared_ptr<ConsentForm> form, const ConsentError& error) {
            m.OnLoadConsentForm(std::move(form), error);
        }));
}

void UMPManager::OnLoadConsentForm(std::shared_ptr<ConsentForm> consentForm, const ConsentError& error) {
    if (error) return engine::Log::Error("UMPManager :: {}", *error);
    // Kept even when it is not shown; a later load replaces it.
    _consentForm = std::move(consentForm);
    if (_consentForm && Platform::Consent().GetConsentStatus() == ConsentStatus::Required)
        _consentForm->Show(WhileAlive([](UMPManager& m, const ConsentError& showError) { m.OnShowForm(showError); }));
}

void UMPManager::OnShowForm(const ConsentError& error) {
    if (error) return engine::Log::Error("UMPManager :: {}", *error);
    // A dismissal alone does not end the exchange: the reload checks the status again.
    LoadConsentForm();
}

void UMPManager::ResetConsent() { Platform::Consent().Reset(); }

}  // namespace velmora
