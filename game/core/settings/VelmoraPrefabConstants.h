/*
 * Resource paths for pop-ups, their parts and other templates, kept as compile-time constants
 * without state or code. Most entries are complete paths, ready to load as they are. Those with
 * BASE in their name are beginnings that need something appended. The paths have to match the
 * resources' own locations, so moving or renaming a template means changing its text here as well.
 */
#pragma once
// Resource paths of pop-ups and templates.
namespace velmora {

struct VelmoraPrefabConstants {
    // Ends with a slash, so a bare name can follow directly: "PopUps/" and "PausePopUp" give the
    // same text as POPUP_PAUSE. The complete paths below already contain it, and adding it again
    // would give "PopUps/PopUps/PausePopUp".
    static constexpr const char* POPUP_BASE = "PopUps/";
    static constexpr const char* POPUPPARTS_BASE = "PopUps/PopUpParts/";
    static constexpr const char* POPUP_PAUSE = "PopUps/PausePopUp";
    static constexpr const char* POPUP_RATE = "PopUps/RatePopUp";
    // A different template from POPUP_RATE: "RateUsPopUp" here, "RatePopUp" there.
    static constexpr const char* POPUP_RATE_2 = "PopUps/RateUsPopUp";
    static constexpr const char* POPUP_QUIT = "PopUps/QuitPopUp";
    static constexpr const char* POPUP_FACEBOOK_LOGIN = "PopUps/FBLoginPopUp";
    static constexpr const char* POPUP_UPDATE_REQUIRED = "PopUps/UpdateRequiredPopUp";
    static constexpr const char* POPUP_SETTINGS = "PopUps/SettingsPopUp";
    static constexpr const char* POPUP_LEADERBOARD = "PopUps/LeaderBoardPopUp";
    // Separate from POPUP_LEADERBOARD, whose text is the beginning of this one; compare whole
    // paths to tell them apart.
    static constexpr const char* POPUP_LEADERBOARD_ACTIVATE = "PopUps/LeaderBoardActivatePopUp";
    static constexpr const char* POPUP_DAILYBONUS = "PopUps/DailyBonusPopUp";
    static constexpr const char* POPUP_UNLOCK_CAR = "PopUps/UnlockCarPopUp";
    static constexpr const char* POPUP_SHARE_AND_UNLOCK_CAR = "PopUps/ShareAndUnlockCarPopUp";
    static constexpr const char* POPUP_BOOSTER = "PopUps/BoosterPopUp";
    static constexpr const char* POPUP_CATEGORY_COMPLETE = "PopUps/CategoryCompletePopUp";
    static constexpr const char* POPUP_WATCH_AND_CONTINUE = "PopUps/WatchAndContinuePopUp";
    static constexpr const char* POPUP_FREE_SHOP = "PopUps/FreeShopPopUp";
    static constexpr const char* POPUP_EASTER_EGG = "PopUps/EasterEggPopUp";
    static constexpr const char* POPUP_CHANGE_NAME = "PopUps/ChangeNamePopUp";
    static constexpr const char* POPUP_LANGUAGE_CHANGE = "PopUps/LanguageChangePopUp";
    static constexpr const char* POPUP_LEVEL_COMPLETE = "PopUps/LevelCompletePopUp";
    static constexpr const char* POPUP_LEVEL_FAILED = "PopUps/LevelFailedPopUp";
    static constexpr const char* POPUP_SELECT_GAME_MODE = "PopUps/SelectGameModePopUp";
    static constexpr const char* POPUP_ENDLESS_MODE_UNLOCKED = "PopUps/EndlessModeUnlockedPopUp";
    static constexpr const char* POPUP_UNBOUGHT_CHARACTER_PARTS = "PopUps/UnboughtCharacterPartsPopUp";
    static constexpr const char* POPUP_CROSS_PROMOTION = "PopUps/CrossPromotionPopUp";
    static constexpr const char* POPUP_WATCH_AND_EARN_COINS = "PopUps/WatchAndEarnCoinsPopUp";
    static constexpr const char* POPUP_ACHIEVEMENTS = "PopUps/AchievementsPopUp";
    // From here to PREFAB_ACHIEVEMENT_ROW the names start with PREFAB, yet the paths lie under
    // POPUPPARTS_BASE and not under PREFAB_BASE.
    static constexpr const char* PREFAB_LEADERBOARD_ITEM_SPACE = "PopUps/PopUpParts/LeaderBoardItemSpace";
    static constexpr const char* PREFAB_LEADERBOARD_ITEM = "PopUps/PopUpParts/LeaderBoardItem";
    static constexpr const char* PREFAB_DAILY_BONUS_BUTTON = "PopUps/PopUpParts/DailyBonusButton";
    static constexpr const char* PREFAB_LANGUAGE_BUTTON = "PopUps/PopUpParts/LanguageButton";
    static constexpr const char* PREFAB_ACHIEVEMENT_ROW = "PopUps/PopUpParts/AchievementRow";

    // The same text as CorvanePrefabConstants::PREFAB_BASE, but written separately, so a change to
    // one has to be repeated in the other.
    static constexpr const char* PREFAB_BASE = "Prefabs/";
    static constexpr const char* PREFAB_COINREWARD_INDICATOR = "Prefabs/CoinRewardIndicator";
    static constexpr const char* PREFAB_MAXDISTANCE_INDICATOR = "Prefabs/MaxDistanceIndicator";
    // A folder inside PREFAB_BASE, with its closing slash; append only the template's name.
    static constexpr const char* PREFAB_CARS_BASE = "Prefabs/Cars/";
    static constexpr const char* PREFAB_LOCK = "Prefabs/Lock";
    // The word order varies within this group: "ClearAllLinesTutorial" ends with the word Tutorial
    // while the others begin with it, so a path can't be derived from the pattern.
    static constexpr const char* PREFAB_TUTORIAL_CLEAR_ALL_LINES = "Prefabs/ClearAllLinesTutorial";
    static constexpr const char* PREFAB_TUTORIAL_LEADERBOARD = "Prefabs/TutorialLeaderboard";
    static constexpr const char* PREFAB_TUTORIAL_BOOSTER = "Prefabs/TutorialBooster";
    static constexpr const char* PREFAB_TUTORIAL_STARTER = "Prefabs/TutorialStarter";
    static constexpr const char* PREFAB_TUTORIAL_DRAW_BLOCKER = "Prefabs/TutorialDrawBlocker";
    static constexpr const char* PREFAB_TUTORIAL_CLEAR_LINES = "Prefabs/TutorialClearLines";
    // CorvanePrefabConstants spells out this same path; keep the two equal so that both lead to
    // one template.
    static constexpr const char* PREFAB_TWEEN_MESSAGE = "Prefabs/TweenMessage";
    static constexpr const char* PREFAB_SHURIKEN_MESSAGE = "Prefabs/ShurikenMessage";
    static constexpr const char* PREFAB_CARINFO_BAR = "Prefabs/CarInfoBar";
    // The path says "CarColorSelectionButton", longer than the constant's name and than the
    // matching pool name "Pool_CarColorButton".
    static constexpr const char* PREFAB_CAR_COLOR_BUTTON = "Prefabs/CarColorSelectionButton";
    static constexpr const char* PREFAB_COIN_FOR_ANIMATION = "Prefabs/CoinForAnimation";
    static constexpr const char* PREFAB_RESUME_RIBBON = "Prefabs/ResumeRibbonUI";
    // Has no closing slash because "Level" is the start of the template's name, not a folder:
    // appending "3" gives "Prefabs/Terrain/Level3".
    static constexpr const char* PREFAB_LEVEL_BACKGROUND_BASE = "Prefabs/Terrain/Level";
    static constexpr const char* PREFAB_REVIVE_LINE = "Prefabs/ReviveLine";
    static constexpr const char* PREFAB_FUEL_GENERATOR = "Prefabs/FuelGenerator";
    static constexpr const char* PREFAB_CHARACTER_PART_BUTTON = "Prefabs/CharacterPartButton";
    static constexpr const char* PREFAB_CHARACTER_BASE = "Prefabs/Character/";
    // A complete path inside PREFAB_CHARACTER_BASE, so it takes no prefix; if that folder moves,
    // both texts have to change.
    static constexpr const char* PREFAB_CHARACTER = "Prefabs/Character/Ragdoll_Character";
    // The name's first half is already included, so appending "7" gives
    // "Prefabs/Thumbnails/thumbnail_7". An added slash would break the path.
    static constexpr const char* PREFAB_THUMBNAIL_BASE = "Prefabs/Thumbnails/thumbnail_";
};

}  // namespace velmora
