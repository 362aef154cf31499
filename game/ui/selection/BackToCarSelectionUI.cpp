/*
 * Leads from the selection screen back to the car selection: a click is logged, the road map's
 * pooled objects are returned, and the scene is loaded from a routine.
 */
#include "game/ui/selection/BackToCarSelectionUI.h"

#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/logging/LogManager.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/ui/selection/RoadMap.h"

namespace velmora {

void BackToCarSelectionUI::Start() {
    engine::Ref<BackToCarSelectionUI> self(this);
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener([self] {
            if (self) self->BackButtonClicked();
        });
}

void BackToCarSelectionUI::BackButtonClicked() {
    LogManager::LogCustom("BackButton_MapSelect");
    RoadMap::ReturnPooledObjects();
    StartRoutine(LoadCarSelection());
}

engine::Routine BackToCarSelectionUI::LoadCarSelection() {
    // Puts the scene change one frame after the pooled objects were handed back, not in the same
    // call.
    co_await engine::Wait::NextFrame();
    GameManager::LoadScene(VelmoraConstants::SCENE_CAR_SELECTION);
}

}  // namespace velmora
