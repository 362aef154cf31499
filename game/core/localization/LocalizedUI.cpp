/*
 * Puts the text of one translation key on a label and renews it at each language change. Awake
 * fills the label at once if the manager is ready; the routine begun in Start waits for the
 * manager, subscribes and refreshes again. These paths all end in RefreshText, which remembers its
 * key and parameters so that LanguageChanged can repeat the last request.
 */
#include "game/core/localization/LocalizedUI.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizationManager.h"

namespace velmora {

void LocalizedUI::Fields(engine::FieldTable<LocalizedUI>& t) {
    t.Add("localizationKey", &LocalizedUI::localizationKey)
        .Add("localizationParameters", &LocalizedUI::localizationParameters)
        .Add("text", &LocalizedUI::text);
}

void LocalizedUI::Awake() {
    if (!text) text = GetComponent<engine::Text>();
    if (LocalizationManager::IsManagerActive() && LocalizationManager::Instance()->IsReady())
        RefreshText(localizationKey, localizationParameters);
}

void LocalizedUI::Start() { StartRoutine(WaitAndSubscribe()); }

engine::Routine LocalizedUI::WaitAndSubscribe() {
    // Subscribe does nothing without an active manager and does not try again, so it has to come
    // after this wait.
    co_await LocalizationManager::WaitForActivation();
    Subscribe();
    RefreshText(localizationKey, localizationParameters);  // the language may have changed while it was hidden
}

void LocalizedUI::OnDestroy() { CancelSubscribe(); }

void LocalizedUI::Subscribe() {
    if (LocalizationManager::IsManagerActive()) LocalizationManager::Instance()->AddDelegate(this);
}

void LocalizedUI::CancelSubscribe() {
    if (LocalizationManager::IsManagerActive()) LocalizationManager::Instance()->RemoveDelegate(this);
}

void LocalizedUI::LanguageChanged(const std::string&) { RefreshText(localizationKey, localizationParameters); }

// Before the manager exists the label keeps its text; it refreshes once the manager is ready.
void LocalizedUI::RefreshText(const std::string& key, const std::vector<std::string>& parameters) {
    // Stored before the manager check, so a request made too early is shown by the refresh in
    // WaitAndSubscribe. Callers in this class pass the members themselves, which makes these
    // self-assignments; the standard string and vector allow that.
    if (!key.empty()) localizationKey = key;
    localizationParameters = parameters;
    if (!LocalizationManager::IsManagerActive()) return;
    std::string shown = LocalizationManager::Instance()->GetLocalizedString(localizationKey, localizationParameters);
    if (engine::Text* label = text.Get()) label->text = std::move(shown);
    isRefreshed = true;
}

}  // namespace velmora
