/*
 * Connects the button on its own object to a handler that logs the click and asks the pop-up
 * manager for the pause dialog; it does nothing if the object has no button.
 */
#include "game/ui/PauseButtonUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/logging/LogManager.h"
#include "game/core/logging/VelmoraLogConstants.h"
#include "game/core/popups/PopUpManager.h"
#include "game/core/settings/VelmoraPrefabConstants.h"

namespace velmora {

void PauseButtonUI::Start() {
    // The listener holds a reference it can test, so a click after this component is gone does
    // nothing; a bare this pointer could dangle.
    engine::Ref<PauseButtonUI> self(this);
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener([self] {
            if (self) self->PauseButtonClicked();
        });
}

void PauseButtonUI::PauseButtonClicked() {
    LogManager::LogCustom(VelmoraLogConstants::EVENT_PAUSE_CLICKED);
    PopUpManager::Instance()->CreatePoolablePopUp(VelmoraPrefabConstants::POPUP_PAUSE);
}

}  // namespace velmora
