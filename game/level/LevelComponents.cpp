#include "game/level/LevelComponents.h"

#include "engine/assets/ComponentTypes.h"
#include "game/level/InventoryItemController.h"
#include "game/level/LevelManager.h"
#include "game/level/ScoreManager.h"
#include "game/level/StartRally.h"

namespace velmora {

void RegisterLevelComponents() {
    engine::ComponentTypes::Register<LevelManager>("LevelManager");
    engine::ComponentTypes::Register<ScoreManager>("ScoreManager");
    engine::ComponentTypes::Register<InventoryItemController>("InventoryItemController");
    engine::ComponentTypes::Register<StartRally>("StartRally");
}

}  // namespace velmora
