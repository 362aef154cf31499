/*
 * Links each component name found in documents to the C++ class to be made for it.
 * RegisterLevelComponents has to run before a document that uses one of these names is read.
 * Register is a template taking the class itself, so a new component needs both its header
 * included above and a line in the function.
 */
#include "game/level/LevelComponents.h"

#include "engine/assets/ComponentTypes.h"
#include "game/level/BrickController.h"
#include "game/level/GameFinishController.h"
#include "game/level/GameTargetController.h"
#include "game/level/InventoryItemController.h"
#include "game/level/KeyController.h"
#include "game/level/LevelBackgroundController.h"
#include "game/level/LevelGround.h"
#include "game/level/LevelItems.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelStarController.h"
#include "game/level/LoopGate.h"
#include "game/level/LevelStarPanelController.h"
#include "game/level/PhotoFinishController.h"
#include "game/level/RockController.h"
#include "game/level/SceneDressing.h"
#include "game/level/ScoreManager.h"
#include "game/level/ShurikenController.h"
#include "game/level/SkullController.h"
#include "game/level/DriveRecorder.h"
#include "game/level/GhostCar.h"
#include "game/level/ReplayManager.h"
#include "game/level/StartRally.h"
#include "game/level/TimeLimitController.h"
#include "game/level/TutorialTrigger.h"
#include "game/level/WeatherController.h"

namespace velmora {

void RegisterLevelComponents() {
    using engine::ComponentTypes;
    // Each string here equals its class name, but the two are separate: renaming a class must
    // leave the string alone, or documents that use the old name no longer find their type.
    ComponentTypes::Register<LevelManager>("LevelManager");
    ComponentTypes::Register<ScoreManager>("ScoreManager");
    ComponentTypes::Register<StartRally>("StartRally");
    ComponentTypes::Register<DriveRecorder>("DriveRecorder");
    ComponentTypes::Register<GhostCar>("GhostCar");
    ComponentTypes::Register<ReplayManager>("ReplayManager");
    ComponentTypes::Register<LevelBackgroundController>("LevelBackgroundController");
    // LevelGround and LevelItems both build their children in Awake. Items stand at the
    // coordinates written in their lines and do not look at the ground, so neither needs the other
    // to have gone first.
    ComponentTypes::Register<LevelGround>("LevelGround");
    ComponentTypes::Register<LevelItems>("LevelItems");
    ComponentTypes::Register<GameTargetController>("GameTargetController");
    ComponentTypes::Register<TimeLimitController>("TimeLimitController");
    ComponentTypes::Register<GameFinishController>("GameFinishController");
    ComponentTypes::Register<PhotoFinishController>("PhotoFinishController");
    ComponentTypes::Register<LevelStarController>("LevelStarController");
    ComponentTypes::Register<LevelStarPanelController>("LevelStarPanelController");
    ComponentTypes::Register<WeatherController>("WeatherController");
    ComponentTypes::Register<SkullController>("SkullController");
    ComponentTypes::Register<ShurikenController>("ShurikenController");
    ComponentTypes::Register<BrickController>("BrickController");
    ComponentTypes::Register<RockController>("RockController");
    ComponentTypes::Register<KeyController>("KeyController");
    // Declared in KeyController.h beside the key. It needs its own entry because a door is a
    // component on another object, which the key refers to or finds among its parents.
    ComponentTypes::Register<DoorController>("DoorController");
    ComponentTypes::Register<TutorialTrigger>("TutorialTrigger");
    ComponentTypes::Register<LoopGate>("LoopGate");
    // This type and the five after it have no header of their own name above; they come in through
    // the other includes.
    ComponentTypes::Register<BackgroundColorController>("BackgroundColorController");
    ComponentTypes::Register<Collectable>("Collectable");
    ComponentTypes::Register<BallController>("BallController");
    ComponentTypes::Register<EasterEggTrigger>("EasterEggTrigger");
    ComponentTypes::Register<VisibilityUI>("VisibilityUI");
    ComponentTypes::Register<VisibilityChecker>("VisibilityChecker");
    ComponentTypes::Register<InventoryItemController>("InventoryItemController");
}

}  // namespace velmora
