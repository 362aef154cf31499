#include "game/economy/EconomyComponents.h"

#include "engine/assets/ComponentTypes.h"
#include "game/economy/AchievementManager.h"
#include "game/economy/DailyBonusManager.h"

namespace velmora {

void RegisterEconomyComponents() {
    engine::ComponentTypes::Register<AchievementManager>("AchievementManager");
    engine::ComponentTypes::Register<DailyBonusManager>("DailyBonusManager");
}

}  // namespace velmora
