#include "game/level/LevelManager.h"

#include "game/core/data/DataManager.h"
#include "game/core/data/LevelData.h"

namespace velmora {

engine::Routine LevelManager::StartUp() {
    co_await DataManager::WaitForActivation();
    LoadData();
    SetManagerReady();
}

void LevelManager::LoadData() {
    levelData = DataManager::Instance()->GetData<LevelData>();
    if (!levelData) {
        levelData = std::make_shared<LevelData>();
        levelData->GetLevelScore(1);
    }
}

}  // namespace velmora
