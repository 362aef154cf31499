/*
 * The expected order is an information request, then LoadConsentForm, then Show, then Dismiss. The
 * first two call back before they return; Show keeps its callback until Dismiss, unless it answers
 * an error. An answer given on the card arrives through Dismiss as well, so the decision is stored
 * in one place.
 */
#include "game/platform/LocalConsentService.h"

#include "game/platform/ConsentFormCard.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"

namespace velmora {

class LocalConsentService::Form : public ConsentForm {
public:
    Form(LocalConsentService& service, std::weak_ptr<bool> alive) : service(service), alive(std::move(alive)) {}
    void Show(std::function<void(ConsentError)> onDismissed) override {
        // The caller shares ownership of the form and may keep it longer than the service, so this
        // comes before any use of the reference. onDismissed is then not called.
        if (alive.expired()) return;
        if (ConsentError error = ErrorOf(service.options.showError)) return onDismissed(error);
        ++service.formsShown;
        // A stored callback is what makes IsFormShowing true and lets Dismiss act, so it is set
        // even if no card can be shown.
        service.pendingDismissal = std::move(onDismissed);
        service.ShowFormCard();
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
    // Kept before the error check, so LastRequest also tells of requests that failed.
    lastRequest = request;
    if (ConsentError error = ErrorOf(options.updateError)) return onUpdated(error);
    updated = true;
    required = options.required || request.debugConsentRequired;
    // Both stored answers, 1 and 2, are non-zero: a player who declined has decided too, gets the
    // status Obtained and is not asked again.
    decided = decided || engine::PlayerPrefs::GetInt(kDecisionKey) != 0;
    if (!required) status = ConsentStatus::NotRequired;
    else status = decided ? ConsentStatus::Obtained : ConsentStatus::Required;
    onUpdated(std::nullopt);
}

void LocalConsentService::LoadConsentForm(std::function<void(std::shared_ptr<ConsentForm>, ConsentError)> onLoaded) {
    if (ConsentError error = ErrorOf(options.loadError)) return onLoaded(nullptr, error);
    onLoaded(std::make_shared<Form>(*this, alive), std::nullopt);
}

void LocalConsentService::Reset() {
    engine::PlayerPrefs::DeleteKey(kDecisionKey);
    engine::PlayerPrefs::Save();
    decided = false;
    // The form counts as unavailable until the next information request.
    updated = false;
    status = ConsentStatus::Unknown;
}

void LocalConsentService::Dismiss(bool decidedNow, bool consented) {
    // With no form open, or on a second dismissal, nothing is changed or stored.
    if (!pendingDismissal) return;
    if (engine::GameObject* card = formCard.Get()) engine::Destroy(card);
    formCard = nullptr;
    if (decidedNow) {
        decided = true;
        status = ConsentStatus::Obtained;
        engine::PlayerPrefs::SetInt(kDecisionKey, consented ? 1 : 2);
        engine::PlayerPrefs::Save();
    }
    auto callback = std::move(pendingDismissal);
    // Cleared before the call, so the callback may show another form without losing that form's
    // own callback. A moved-from function is not guaranteed to be empty, hence the explicit null.
    pendingDismissal = nullptr;
    callback(std::nullopt);
}

// The form in the game window; without an engine or its template the form stays open for Dismiss alone.
void LocalConsentService::ShowFormCard() {
    if (!engine::Engine::CurrentOrNull() || formCard) return;
    engine::GameObject* object = engine::Instantiate(kFormTemplate);
    ConsentFormCard* card = object ? object->GetComponent<ConsentFormCard>() : nullptr;
    if (!card) {
        // A card that cannot report an answer would stay on screen with no way to close it.
        if (object) engine::Destroy(object);
        return;
    }
    // A scene change must not take the card away while its answer is awaited.
    engine::DontDestroyOnLoad(object);
    formCard = object;
    // The card belongs to the engine and can outlive this service, so the lambda tests the token
    // before it touches this.
    std::weak_ptr<bool> serviceAlive = alive;
    card->onAnswer = [this, serviceAlive](bool consented) {
        if (!serviceAlive.expired()) Dismiss(true, consented);
    };
}

}  // namespace velmora
