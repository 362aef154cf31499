#include "game/ui/UIComponents.h"

#include "engine/assets/ComponentTypes.h"
#include "game/ui/FuelUI.h"
#include "game/ui/InventoryUI.h"
#include "game/ui/PausePopUp.h"
#include "game/ui/QuitPopUp.h"
#include "game/ui/RewardedVideoButtonUI.h"
#include "game/ui/SceneButtonUI.h"
#include "game/ui/ScoreAnimatorUI.h"
#include "game/ui/SettingsPopUp.h"
#include "game/ui/SpecialOfferShareAndUnlockButtonUI.h"
#include "game/ui/TweenScale.h"
#include "game/ui/WatchAndEarnCoinsPopUp.h"

namespace velmora {

void RegisterUIComponents() {
    engine::ComponentTypes::Register<SceneButtonUI>("SceneButtonUI");
    engine::ComponentTypes::Register<InventoryUI>("InventoryUI");
    engine::ComponentTypes::Register<FuelUI>("FuelUI");
    engine::ComponentTypes::Register<ScoreAnimatorUI>("ScoreAnimatorUI");
    engine::ComponentTypes::Register<TweenScale>("TweenScale");
    engine::ComponentTypes::Register<QuitPopUp>("QuitPopUp");
    engine::ComponentTypes::Register<PausePopUp>("PausePopUp");
    engine::ComponentTypes::Register<SettingsPopUp>("SettingsPopUp");
    engine::ComponentTypes::Register<WatchAndEarnCoinsPopUp>("WatchAndEarnCoinsPopUp");
    engine::ComponentTypes::Register<RewardedVideoButtonUI>("RewardedVideoButtonUI");
    engine::ComponentTypes::Register<SpecialOfferShareAndUnlockButtonUI>("SpecialOfferShareAndUnlockButtonUI");
}

}  // namespace velmora
