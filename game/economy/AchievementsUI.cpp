/*
 * Connects the button on its own object to a handler that logs the press and then asks the
 * achievement manager to show its screen.
 */
#include "game/economy/AchievementsUI.h"

#include "engine/ui/Button.h"
#include "game/core/logging/LogManager.h"
#include "game/core/logging/VelmoraLogConstants.h"
#include "game/economy/AchievementManager.h"

namespace velmora {

void AchievementsUI::Start() {
    // The listener holds a reference it can test, so a press after this component is gone does
    // nothing.
    engine::Ref<AchievementsUI> self(this);
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener([self] {
            if (self) self->AchievementsButtonClicked();
        });
}

void AchievementsUI::AchievementsButtonClicked() {
    LogManager::LogCustom(VelmoraLogConstants::EVENT_ACHIEVEMENT_BUTTON_CLICKED);
    AchievementManager::Instance()->ShowAchievementsUI();
}

}  // namespace velmora
