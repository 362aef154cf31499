#include "game/level/ScoreManager.h"

#include "game/core/data/DataManager.h"

namespace velmora {

engine::Routine ScoreManager::StartUp() {
    co_await DataManager::WaitForActivation();
    LoadData();
    SetManagerReady();
}

}  // namespace velmora
