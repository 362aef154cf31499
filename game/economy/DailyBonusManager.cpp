#include "game/economy/DailyBonusManager.h"

#include "game/core/GameManager.h"

namespace velmora {

engine::Routine DailyBonusManager::StartUp() {
    co_await GameManager::WaitForActivation();
    SetManagerReady();
}

}  // namespace velmora
