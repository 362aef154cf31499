/*
 * Enters the economy components in the engine's type registry, each under a fixed name.
 */
#include "game/economy/EconomyComponents.h"

#include "engine/assets/ComponentTypes.h"
#include "game/economy/AchievementManager.h"
#include "game/economy/AchievementsUI.h"
#include "game/economy/DailyBonusButtonUI.h"
#include "game/economy/DailyBonusManager.h"
#include "game/economy/DailyBonusPopUp.h"
#include "game/economy/FreeShopPopUp.h"
#include "game/economy/ShopButtons.h"

namespace velmora {

// The names are separate string literals, so renaming a class leaves its registered name as it
// was, and changing a literal changes the name the type is registered under. A component class
// added to this folder needs a line of its own to be registered here.
void RegisterEconomyComponents() {
    engine::ComponentTypes::Register<AchievementManager>("AchievementManager");
    engine::ComponentTypes::Register<AchievementsUI>("AchievementsUI");
    engine::ComponentTypes::Register<DailyBonusManager>("DailyBonusManager");
    engine::ComponentTypes::Register<DailyBonusPopUp>("DailyBonusPopUp");
    engine::ComponentTypes::Register<DailyBonusButtonUI>("DailyBonusButtonUI");
    engine::ComponentTypes::Register<FreeShopPopUp>("FreeShopPopUp");
    engine::ComponentTypes::Register<ShopMainUI>("ShopMainUI");
    engine::ComponentTypes::Register<CoinUI>("CoinUI");
}

}  // namespace velmora
