/*
 * Starts the car manager as a coroutine that waits for the game manager, then the data manager,
 * before loading and reporting ready.
 */
#include "game/core/managers/CarManager.h"

#include "game/core/GameManager.h"
#include "game/core/data/DataManager.h"

namespace velmora {

engine::Routine CarManager::StartUp() {
    co_await GameManager::WaitForActivation();
    co_await DataManager::WaitForActivation();
    LoadData();
    SetManagerReady();
}

}  // namespace velmora
