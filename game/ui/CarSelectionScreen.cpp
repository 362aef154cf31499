/*
 * Runs the opening of the garage screen as a routine: it logs the start event at once, then waits
 * for the data manager before touching the common data, and for the game manager before asking for
 * the update check.
 */
#include "game/ui/CarSelectionScreen.h"

#include "game/core/GameManager.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/core/logging/LogManager.h"
#include "game/core/logging/VelmoraLogConstants.h"

namespace velmora {

engine::Routine CarSelectionScreen::Opened() {
    LogManager::LogCustom(VelmoraLogConstants::EVENT_CAR_SELECTION_START);
    co_await DataManager::WaitForActivation();
    if (auto common = DataManager::Instance()->GetData<CommonData>()) common->isFirstInstall = true;
    co_await GameManager::WaitForActivation();
    GameManager::Instance()->CheckIsUpdateRequired();
}

}  // namespace velmora
