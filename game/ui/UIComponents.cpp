/*
 * Makes the game's interface components known to the engine by name. Each call ties a C++ type to
 * a string spelled like its class, and the includes above supply the type definitions the template
 * calls use. The work is one straight run of registrations with no conditions, kept in a single
 * function so that one call covers the whole set.
 */
#include "game/ui/UIComponents.h"

#include "engine/assets/ComponentTypes.h"
#include "game/ui/ArrowUI.h"
#include "game/ui/ButtonTweenerUI.h"
#include "game/ui/CanvasScaleCamera.h"
#include "game/ui/LandscapePositionUI.h"
#include "game/ui/PauseButtonUI.h"
#include "game/ui/TweenShake.h"
#include "game/ui/TypeWriterUI.h"
#include "game/ui/results/CategoryCompletePopUp.h"
#include "game/ui/results/EndlessModeUnlockedPopUp.h"
#include "game/ui/FuelUI.h"
#include "game/ui/InventoryUI.h"
#include "game/ui/LevelUI.h"
#include "game/ui/PausePopUp.h"
#include "game/ui/QuitPopUp.h"
#include "game/ui/ResumeRibbonUI.h"
#include "game/ui/RewardedVideoButtonUI.h"
#include "game/ui/SceneButtonUI.h"
#include "game/ui/ScoreAnimatorUI.h"
#include "game/ui/SettingsPopUp.h"
#include "game/ui/SpecialOfferShareAndUnlockButtonUI.h"
#include "game/ui/TweenScale.h"
#include "game/ui/results/GameOverPopUp.h"
#include "game/ui/results/LevelCompletePopUp.h"
#include "game/ui/results/ReplayButtonsUI.h"
#include "game/ui/results/LevelCompleteStarUI.h"
#include "game/ui/results/LevelFailedPopUp.h"
#include "game/ui/targets/GameTargetBaseUI.h"
#include "game/ui/targets/GameTargetUI.h"
#include "game/ui/tutorial/TutorialMotionUI.h"
#include "game/ui/tutorial/TutorialUI.h"
#include "game/ui/WatchAndContinuePopUp.h"
#include "game/ui/achievements/AchievementRowUI.h"
#include "game/ui/achievements/AchievementsPopUp.h"
#include "game/ui/WatchAndEarnCoinsPopUp.h"
#include "game/ui/boosters/BoosterButtonUI.h"
#include "game/ui/boosters/BoosterMainUI.h"
#include "game/ui/boosters/BoosterPopUp.h"
#include "game/ui/boosters/LowFuelUI.h"
#include "game/ui/boosters/MagnetUI.h"
#include "game/ui/selection/BackToCarSelectionUI.h"
#include "game/ui/selection/LevelButtonUI.h"
#include "game/ui/selection/LevelMenuLoader.h"
#include "game/ui/selection/MapButtonUI.h"
#include "game/ui/selection/MapSelectionController.h"
#include "game/ui/selection/RoadMapProfileUI.h"
#include "game/ui/selection/RoadMapSlotUI.h"
#include "game/ui/selection/SelectGameModePopUp.h"
#include "game/ui/selection/SelectionPanels.h"
#include "game/ui/social/ChangeNamePopUp.h"
#include "game/ui/social/CrossPromotionPopUp.h"
#include "game/ui/social/EasterEggPopUp.h"
#include "game/ui/social/FBLoginPopUp.h"
#include "game/ui/social/LeaderboardActivatePopUp.h"
#include "game/ui/social/LeaderboardButtonUI.h"
#include "game/ui/social/LeaderboardPopUp.h"
#include "game/ui/social/RateButtonUI.h"
#include "game/ui/social/RateUsPopUp.h"
#include "game/ui/social/SettingsUI.h"
#include "game/ui/social/UpdateRequiredPopUp.h"

namespace velmora {

// A new interface component needs its header included above and its own line here. The compiler
// checks the type but not the string, so a misspelt name still builds and shows up only when
// something looks the component up. When a class is renamed, the string has to stay in step with
// whatever data refers to it; changing it alone breaks lookups by the old name.
void RegisterUIComponents() {
    engine::ComponentTypes::Register<CanvasScaleCamera>("CanvasScaleCamera");
    engine::ComponentTypes::Register<LandscapePositionUI>("LandscapePositionUI");
    engine::ComponentTypes::Register<AchievementsPopUp>("AchievementsPopUp");
    engine::ComponentTypes::Register<AchievementRowUI>("AchievementRowUI");
    // One type serves many different buttons, because the scene, pop-up and event are fields
    // listed in its table and not separate classes.
    engine::ComponentTypes::Register<SceneButtonUI>("SceneButtonUI");
    engine::ComponentTypes::Register<InventoryUI>("InventoryUI");
    engine::ComponentTypes::Register<FuelUI>("FuelUI");
    // Its field table lists only the label and the duration. The scores and the formatter are left
    // to code, which goes through SetScore.
    engine::ComponentTypes::Register<ScoreAnimatorUI>("ScoreAnimatorUI");
    // An object given this component pulses from Start unless its playOnStart field is turned off,
    // since that defaults to true.
    engine::ComponentTypes::Register<TweenScale>("TweenScale");
    engine::ComponentTypes::Register<QuitPopUp>("QuitPopUp");
    engine::ComponentTypes::Register<PausePopUp>("PausePopUp");
    // The type's field table pulls in the fields of ShownPopUp, so the inherited ones need no
    // entry of their own under this name.
    engine::ComponentTypes::Register<SettingsPopUp>("SettingsPopUp");
    engine::ComponentTypes::Register<LevelUI>("LevelUI");
    engine::ComponentTypes::Register<GameTargetUI>("GameTargetUI");
    // Each target variant has its own line because a registration covers exactly the type it
    // names, not its relatives.
    engine::ComponentTypes::Register<GameTargetCollectCoinUI>("GameTargetCollectCoinUI");
    engine::ComponentTypes::Register<GameTargetFlipUI>("GameTargetFlipUI");
    engine::ComponentTypes::Register<GameTargetDrawLimitUI>("GameTargetDrawLimitUI");
    engine::ComponentTypes::Register<GameTargetTimeLimitUI>("GameTargetTimeLimitUI");
    engine::ComponentTypes::Register<TutorialUI>("TutorialUI");
    engine::ComponentTypes::Register<TutorialHandUI>("TutorialHandUI");
    engine::ComponentTypes::Register<TutorialLineUI>("TutorialLineUI");
    // RewardedVideoButtonUI looks for this component on the pop-up it opens and drops the offer
    // when it is not there, so the coin video depends on the prefab carrying this type.
    engine::ComponentTypes::Register<WatchAndEarnCoinsPopUp>("WatchAndEarnCoinsPopUp");
    engine::ComponentTypes::Register<WatchAndContinuePopUp>("WatchAndContinuePopUp");
    engine::ComponentTypes::Register<ResumeRibbonUI>("ResumeRibbonUI");
    engine::ComponentTypes::Register<GameOverPopUp>("GameOverPopUp");
    engine::ComponentTypes::Register<LevelCompletePopUp>("LevelCompletePopUp");
    engine::ComponentTypes::Register<ReplayButtonsUI>("ReplayButtonsUI");
    engine::ComponentTypes::Register<LevelFailedPopUp>("LevelFailedPopUp");
    engine::ComponentTypes::Register<LevelCompleteStarUI>("LevelCompleteStarUI");
    // Its table lists the button and the label only; the coin amount arrives later through
    // RefreshUI.
    engine::ComponentTypes::Register<RewardedVideoButtonUI>("RewardedVideoButtonUI");
    // Registered even though it destroys its own object in Awake: that removal can happen only if
    // the component is actually created on the object.
    engine::ComponentTypes::Register<SpecialOfferShareAndUnlockButtonUI>("SpecialOfferShareAndUnlockButtonUI");
    engine::ComponentTypes::Register<MapButtonUI>("MapButtonUI");
    engine::ComponentTypes::Register<MapSelectionController>("MapSelectionController");
    engine::ComponentTypes::Register<LevelButtonUI>("LevelButtonUI");
    engine::ComponentTypes::Register<RoadMapSlotUI>("RoadMapSlotUI");
    engine::ComponentTypes::Register<RoadMapProfileUI>("RoadMapProfileUI");
    engine::ComponentTypes::Register<LevelMenuLoader>("LevelMenuLoader");
    engine::ComponentTypes::Register<BackToCarSelectionUI>("BackToCarSelectionUI");
    engine::ComponentTypes::Register<SelectGameModePopUp>("SelectGameModePopUp");
    engine::ComponentTypes::Register<SelectionPanels>("SelectionPanels");
    engine::ComponentTypes::Register<BoosterPopUp>("BoosterPopUp");
    engine::ComponentTypes::Register<BoosterButtonUI>("BoosterButtonUI");
    engine::ComponentTypes::Register<MagnetUI>("MagnetUI");
    engine::ComponentTypes::Register<LowFuelUI>("LowFuelUI");
    engine::ComponentTypes::Register<BoosterMainUI>("BoosterMainUI");
    // This type reaches objects in two ways: by this name, and through RewardedVideoButtonUI,
    // which adds one in code when its object has none. By name it plays on start by default; the
    // one added in code does not.
    engine::ComponentTypes::Register<TweenShake>("TweenShake");
    // Typing begins in Awake, so the list of labels has to be filled in by then.
    engine::ComponentTypes::Register<TypeWriterUI>("TypeWriterUI");
    engine::ComponentTypes::Register<ArrowUI>("ArrowUI");
    engine::ComponentTypes::Register<ButtonTweenerUI>("ButtonTweenerUI");
    engine::ComponentTypes::Register<PauseButtonUI>("PauseButtonUI");
    engine::ComponentTypes::Register<CategoryCompletePopUp>("CategoryCompletePopUp");
    engine::ComponentTypes::Register<EndlessModeUnlockedPopUp>("EndlessModeUnlockedPopUp");
    engine::ComponentTypes::Register<ChangeNamePopUp>("ChangeNamePopUp");
    engine::ComponentTypes::Register<CrossPromotionPopUp>("CrossPromotionPopUp");
    engine::ComponentTypes::Register<EasterEggPopUp>("EasterEggPopUp");
    engine::ComponentTypes::Register<FBLoginPopUp>("FBLoginPopUp");
    engine::ComponentTypes::Register<LeaderboardActivatePopUp>("LeaderboardActivatePopUp");
    engine::ComponentTypes::Register<LeaderboardButtonUI>("LeaderboardButtonUI");
    engine::ComponentTypes::Register<LeaderboardPopUp>("LeaderboardPopUp");
    engine::ComponentTypes::Register<RateButtonUI>("RateButtonUI");
    engine::ComponentTypes::Register<RateUsPopUp>("RateUsPopUp");
    // SettingsUI and SettingsPopUp are different types from different headers, so both entries are
    // needed despite the similar names.
    engine::ComponentTypes::Register<SettingsUI>("SettingsUI");
    engine::ComponentTypes::Register<UpdateRequiredPopUp>("UpdateRequiredPopUp");
}

}  // namespace velmora
