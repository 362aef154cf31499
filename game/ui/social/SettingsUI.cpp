/*
 * Opens the settings pop-up when the button on this component is pressed. Start attaches the
 * listener, which checks its reference first, so a late press on a destroyed component does
 * nothing.
 */
#include "game/ui/social/SettingsUI.h"

#include "engine/ui/Button.h"
#include "game/core/popups/PopUpManager.h"
#include "game/core/settings/VelmoraPrefabConstants.h"

namespace velmora {

void SettingsUI::Start() {
    engine::Ref<SettingsUI> self(this);
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener([self] {
            if (self) self->SettingsButtonClicked();
        });
}

void SettingsUI::SettingsButtonClicked() {
    PopUpManager::Instance()->CreatePoolablePopUp(VelmoraPrefabConstants::POPUP_SETTINGS);
}

}  // namespace velmora
