/*
 * Turns a press into an optional log event and then one destination. Start hooks Clicked to the
 * button on the same object, and Clicked opens the pop-up only when no scene name is set.
 */
#include "game/ui/SceneButtonUI.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/logging/LogManager.h"
#include "game/core/popups/PopUpManager.h"

namespace velmora {

void SceneButtonUI::Fields(engine::FieldTable<SceneButtonUI>& t) {
    t.Add("sceneName", &SceneButtonUI::sceneName)
        .Add("popUpPath", &SceneButtonUI::popUpPath)
        .Add("eventName", &SceneButtonUI::eventName);
}

void SceneButtonUI::Start() {
    // The listener holds a reference it tests first, so a press after this component is gone does
    // nothing.
    engine::Ref<SceneButtonUI> self(this);
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener([self] {
            if (self) self->Clicked();
        });
}

void SceneButtonUI::Clicked() {
    if (!eventName.empty()) LogManager::LogCustom(eventName);
    if (!sceneName.empty()) GameManager::LoadScene(sceneName);
    else if (!popUpPath.empty()) PopUpManager::Instance()->CreatePoolablePopUp(popUpPath);
}

}  // namespace velmora
