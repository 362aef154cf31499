/*
 * Registers the game's component classes with engine::ComponentTypes, each under a text key
 * spelled like the class. One function does it all in groups: managers, start-up and shared
 * interface pieces, screens, the car, then drawing and camera. It ends by calling
 * RegisterEndlessComponents for the endless mode. Register is a template over the class, which is
 * why the headers of these classes are included here. A new component needs both its include and
 * its line in the function.
 */
#include "game/core/GameComponents.h"
#include "game/endless/EndlessComponents.h"

#include "engine/assets/ComponentTypes.h"
#include "game/core/CheckPool.h"
#include "game/core/ConnectionManager.h"
#include "game/core/GameManager.h"
#include "game/core/InitializeGame.h"
#include "game/core/audio/AudioControllerUI.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/PlayButtonSoundEffect.h"
#include "game/core/localization/LanguageButtonUI.h"
#include "game/core/localization/LanguageChangePopUp.h"
#include "game/core/localization/LanguageMainUI.h"
#include "game/core/localization/LanguageMenuLoader.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/LocalizedUI.h"
#include "game/core/managers/AchievementManager.h"
#include "game/core/managers/AdmobManager.h"
#include "game/core/managers/CarManager.h"
#include "game/core/managers/CharacterManager.h"
#include "game/core/managers/DailyBonusManager.h"
#include "game/core/managers/LevelManager.h"
#include "game/core/managers/LocalNotificationManager.h"
#include "game/core/managers/ScoreManager.h"
#include "game/core/managers/SocialManager.h"
#include "game/core/popups/PopUpBase.h"
#include "game/core/popups/PopUpManager.h"
#include "game/drawing/ClearLineUI.h"
#include "game/drawing/DrawLimitController.h"
#include "game/drawing/DrawingBlockerController.h"
#include "game/drawing/LineDrawController.h"
#include "game/drawing/LineRemover.h"
#include "game/drawing/ObjectRemover.h"
#include "game/ui/CarSelectionScreen.h"
#include "game/ui/FuelUI.h"
#include "game/ui/InventoryUI.h"
#include "game/ui/LoadingUI.h"
#include "game/ui/PausePopUp.h"
#include "game/ui/QuitPopUp.h"
#include "game/ui/SceneButtonUI.h"
#include "game/ui/ScoreAnimatorUI.h"
#include "game/ui/SettingsPopUp.h"
#include "game/ui/TweenScale.h"
#include "game/level/InventoryItemController.h"
#include "game/level/StartRally.h"
#include "game/vehicle/AntiRollBar.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarFlipController.h"
#include "game/vehicle/CarFuelController.h"
#include "game/vehicle/CarMagnetController.h"
#include "game/vehicle/ContactTrigger.h"
#include "game/vehicle/ExhaustController.h"
#include "game/vehicle/TankWheelController.h"
#include "game/vehicle/Wheel.h"
#include "game/vehicle/WheelMount.h"
#include "game/vehicle/camera/CameraManager.h"
#include "game/vehicle/camera/CameraSizeSetter.h"
#include "game/vehicle/camera/FollowTarget.h"
#include "game/vehicle/camera/FollowTransform.h"

namespace velmora {

// The keys are plain strings that the compiler does not compare with the class names, so a
// misspelt one still builds. Thirteen of the pairs also stand in RegisterCoreComponents; keep the
// two lists in step when one of those changes.
void RegisterGameComponents() {
    using engine::ComponentTypes;
    // Managers (made by start-up; a scene may also place one).
    ComponentTypes::Register<GameManager>("GameManager");
    ComponentTypes::Register<ConnectionManager>("ConnectionManager");
    // GameManager's back key handling reaches this one through PopUpManager::Instance() to open
    // the pause and quit pop-ups.
    ComponentTypes::Register<PopUpManager>("PopUpManager");
    ComponentTypes::Register<LocalizationManager>("LocalizationManager");
    ComponentTypes::Register<AudioManager>("AudioManager");
    ComponentTypes::Register<LevelManager>("LevelManager");
    ComponentTypes::Register<ScoreManager>("ScoreManager");
    ComponentTypes::Register<CarManager>("CarManager");
    ComponentTypes::Register<CharacterManager>("CharacterManager");
    ComponentTypes::Register<AchievementManager>("AchievementManager");
    ComponentTypes::Register<DailyBonusManager>("DailyBonusManager");
    ComponentTypes::Register<AdmobManager>("AdmobManager");
    ComponentTypes::Register<SocialManager>("SocialManager");
    ComponentTypes::Register<LocalNotificationManager>("LocalNotificationManager");
    // Listed with the managers although its header sits with the camera classes; the rest of the
    // camera types are registered near the end.
    ComponentTypes::Register<CameraManager>("CameraManager");

    // Start-up, pools, pop-ups, translation and sound.
    ComponentTypes::Register<InitializeGame>("InitializeGame");
    ComponentTypes::Register<CheckPool>("CheckPool");
    // The base class has a key of its own, apart from those of the particular pop-ups. The back
    // key handler searches the scene by this type to find the open pop-up on top.
    ComponentTypes::Register<PopUpBase>("PopUpBase");
    ComponentTypes::Register<LocalizedUI>("LocalizedUI");
    ComponentTypes::Register<LanguageMainUI>("LanguageMainUI");
    ComponentTypes::Register<LanguageMenuLoader>("LanguageMenuLoader");
    ComponentTypes::Register<LanguageButtonUI>("LanguageButtonUI");
    // This text is also in the list of pop-ups that the back key closes, where it is compared with
    // DocumentName() and not with the key given here. Changing one does not change the other.
    ComponentTypes::Register<LanguageChangePopUp>("LanguageChangePopUp");
    ComponentTypes::Register<PlayButtonSoundEffect>("PlayButtonSoundEffect");
    ComponentTypes::Register<AudioControllerUI>("AudioControllerUI");

    // Screens and widgets.
    ComponentTypes::Register<LoadingUI>("LoadingUI");
    ComponentTypes::Register<SceneButtonUI>("SceneButtonUI");
    ComponentTypes::Register<CarSelectionScreen>("CarSelectionScreen");
    ComponentTypes::Register<InventoryUI>("InventoryUI");
    ComponentTypes::Register<FuelUI>("FuelUI");
    ComponentTypes::Register<ScoreAnimatorUI>("ScoreAnimatorUI");
    ComponentTypes::Register<TweenScale>("TweenScale");
    // GameManager::HandleBackKey looks for this same text as a document name: a back press with
    // the quit pop-up on top can end the game.
    ComponentTypes::Register<QuitPopUp>("QuitPopUp");
    // In the game scene, a back press with the document of this name on top returns to car
    // selection.
    ComponentTypes::Register<PausePopUp>("PausePopUp");
    // Here the back key just closes the pop-up of this name and does nothing more.
    ComponentTypes::Register<SettingsPopUp>("SettingsPopUp");

    // The car and what it picks up.
    ComponentTypes::Register<CarController>("CarController");
    ComponentTypes::Register<CarFuelController>("CarFuelController");
    ComponentTypes::Register<CarFlipController>("CarFlipController");
    ComponentTypes::Register<CarMagnetController>("CarMagnetController");
    ComponentTypes::Register<AntiRollBar>("AntiRollBar");
    ComponentTypes::Register<ExhaustController>("ExhaustController");
    ComponentTypes::Register<TankWheelController>("TankWheelController");
    // A separate type from CarController above, with its own key; registering one does not cover
    // the other. The same goes for Wheel and WheelMount.
    ComponentTypes::Register<Car>("Car");
    ComponentTypes::Register<Wheel>("Wheel");
    ComponentTypes::Register<ContactTrigger>("ContactTrigger");
    ComponentTypes::Register<WheelMount>("WheelMount");
    // This and StartRally come from the level folder but are registered together with the car.
    ComponentTypes::Register<InventoryItemController>("InventoryItemController");
    ComponentTypes::Register<StartRally>("StartRally");

    // Drawing the road and the camera that follows the car.
    ComponentTypes::Register<LineDrawController>("LineDrawController");
    ComponentTypes::Register<DrawLimitController>("DrawLimitController");
    ComponentTypes::Register<DrawingBlockerController>("DrawingBlockerController");
    ComponentTypes::Register<ClearLineUI>("ClearLineUI");
    ComponentTypes::Register<LineRemover>("LineRemover");
    ComponentTypes::Register<ObjectRemover>("ObjectRemover");
    // The camera types other than CameraManager, which is in the first group.
    ComponentTypes::Register<FollowTarget>("FollowTarget");
    ComponentTypes::Register<CameraSizeSetter>("CameraSizeSetter");
    ComponentTypes::Register<FollowTransform>("FollowTransform");
    // Endless types are registered in a function of their own, so a new one belongs there and not
    // in this list.
    RegisterEndlessComponents();
}

}  // namespace velmora
