/*
 * Fills one language entry of the menu and handles its press. RefreshUI just stores the name, so
 * it must run before Start, which draws the flag, mark and label from it once. A press goes
 * through LocalizationManager and then closes the enclosing pop-up.
 */
#include "game/core/localization/LanguageButtonUI.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LanguageChangePopUp.h"
#include "game/core/localization/LanguageMainUI.h"
#include "game/core/localization/LocalizationManager.h"

namespace velmora {
namespace {

std::string Upper(std::string text) {
    // The cast matters: toupper is undefined for negative char values other than EOF.
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void LanguageButtonUI::Fields(engine::FieldTable<LanguageButtonUI>& t) {
    t.Add("flagImage", &LanguageButtonUI::flagImage)
        .Add("nameLabel", &LanguageButtonUI::nameLabel)
        .Add("currentMark", &LanguageButtonUI::currentMark);
}

void LanguageButtonUI::RefreshUI(const Language& languageInfo) { language = languageInfo.Name; }

void LanguageButtonUI::ShowCurrent() {
    engine::GameObject* mark = currentMark.Get();
    if (!mark) return;
    // An entry without a name is not marked, and the active check comes before Instance is used.
    const bool current = !language.empty() && LocalizationManager::IsManagerActive() &&
                         LocalizationManager::Instance()->activeLanguageKey == language;
    mark->SetActive(current);
}

void LanguageButtonUI::Start() {
    ShowFlag(flagImage.Get(), language);
    ShowCurrent();
    if (engine::Text* label = nameLabel.Get()) label->text = Upper(language);
    engine::Ref<LanguageButtonUI> self(this);
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener([self] {
            // The listener holds a Ref, checked here in case the component is gone by the time of
            // the press.
            if (self) self->Clicked();
        });
}

void LanguageButtonUI::Clicked() {
    LocalizationManager::Instance()->ChangeLanguage(language, true);
    if (auto* popUp = GetComponentInParent<LanguageChangePopUp>()) popUp->ClosePopUp();
}

}  // namespace velmora
