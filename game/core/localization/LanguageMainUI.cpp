/*
 * Keeps a flag image in step with the active language and opens the language pop-up on a click.
 * Start settles the two references, wires the button, subscribes to the manager and then shows the
 * current flag once. Later changes arrive through LanguageChanged, which ends in the same
 * ShowFlag.
 */
#include "game/core/localization/LanguageMainUI.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/CorvaneUtilities.h"
#include "game/core/localization/FlagSprite.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/settings/VelmoraPrefabConstants.h"

namespace velmora {

void ShowFlag(engine::Image* image, const std::string& language) {
    if (image) image->sprite = LoadFlagSprite(language);
}

void LanguageMainUI::Fields(engine::FieldTable<LanguageMainUI>& t) {
    t.Add("flagImage", &LanguageMainUI::flagImage).Add("button", &LanguageMainUI::button);
}

void LanguageMainUI::Start() {
    if (!flagImage) flagImage = GetComponent<engine::Image>();
    if (!button) button = GetComponent<engine::Button>();
    // The listener captures a Ref instead of the bare this and tests it on each click before using
    // it.
    engine::Ref<LanguageMainUI> self(this);
    if (engine::Button* b = button.Get())
        b->onClick.AddListener([self] {
            if (self) self->OpenLanguagePopUp();
        });
    Subscribe();
    // LanguageChanged is raised only when ChangeLanguage runs, so the language already active has
    // to be shown here.
    if (LocalizationManager::IsManagerActive()) LanguageChanged(LocalizationManager::Instance()->activeLanguageKey);
}

void LanguageMainUI::LanguageChanged(const std::string& language) { ShowFlag(flagImage.Get(), language); }

void LanguageMainUI::Subscribe() {
    if (LocalizationManager::IsManagerActive()) LocalizationManager::Instance()->AddDelegate(this);
}

void LanguageMainUI::CancelSubscribe() {
    if (LocalizationManager::IsManagerActive()) LocalizationManager::Instance()->RemoveDelegate(this);
}

void LanguageMainUI::OpenLanguagePopUp() {
    CorvaneUtilities::CreatePopUp(VelmoraPrefabConstants::POPUP_LANGUAGE_CHANGE);
}

}  // namespace velmora
