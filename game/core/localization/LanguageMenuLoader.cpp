/*
 * Fills the language menu once, at Start, by instantiating a button prefab per entry of the
 * manager's languageList and handing each button its Language. Without an active manager nothing
 * is made.
 */
#include "game/core/localization/LanguageMenuLoader.h"

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "game/core/localization/LanguageButtonUI.h"
#include "game/core/localization/LocalizationManager.h"

namespace velmora {

void LanguageMenuLoader::Fields(engine::FieldTable<LanguageMenuLoader>& t) { t.Add("grid", &LanguageMenuLoader::grid); }

void LanguageMenuLoader::Start() {
    if (!LocalizationManager::IsManagerActive()) return;
    engine::Transform* parent = grid ? &grid->transform() : &transform();
    // LoadLanguages has already dropped the inactive languages, so no filter is needed.
    for (const Language& language : LocalizationManager::Instance()->languageList) {
        engine::GameObject* made = engine::Instantiate(kButtonPrefab, parent);
        // The prefab is the same for each entry, so the first failure ends the loop.
        if (!made) return;
        made->name = "Language_" + language.Name;
        made->transform().SetLocalScale(engine::Vector3::one());
        if (auto* languageButton = made->GetComponent<LanguageButtonUI>()) languageButton->RefreshUI(language);
    }
}

}  // namespace velmora
