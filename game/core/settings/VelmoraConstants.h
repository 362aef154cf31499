/*
 * One place for the fixed texts and limits that different parts of the game must agree on. It
 * holds constants only, with no state and no order of use. Other headers build on it: Constants
 * aliases part of the pool names, the reward records take their upper limit from COIN_MAX, and
 * DefineGameLayers registers the layer names. A change here therefore reaches all of those at
 * once, while texts that name saved data or backend entries must also keep matching what is stored
 * there.
 */
#pragma once
// The game's fixed names: record keys, scenes, stored keys, caps, tags, layers, pools, backend keys.
namespace velmora {

struct VelmoraConstants {
    static constexpr const char* DATA_KEY_SCORE = "ScoreData";
    static constexpr const char* DATA_KEY_LEVEL = "LevelData";
    static constexpr const char* DATA_KEY_CHARACTER = "CharacterData";
    static constexpr const char* DATA_KEY_BONUS = "BonusData";  // names no stored record
    static constexpr const char* DATA_KEY_AD = "AdData";

    static constexpr const char* SCENE_CAR_SELECTION = "CarSelection";
    static constexpr const char* SCENE_GAME = "GameScene";
    static constexpr const char* SCENE_MAP_SELECTION = "MapSelection";
    // The name of a value passed along with a scene, not a scene itself, despite the shared
    // prefix.
    static constexpr const char* SCENE_PARAMETER_SELECTED_VEHICLE_ID = "SelectedVehicleId";

    // Only the front part of a key, as the trailing underscore shows; the other stored keys in
    // this group are complete.
    static constexpr const char* PLAYERPREFS_MAX_SCORE_PREFIX = "MaxScore_";
    // The text differs from the constant's name, so search saved data for "ActiveCarInfo".
    static constexpr const char* PLAYERPREFS_SELECTED_CAR = "ActiveCarInfo";
    static constexpr const char* PLAYERPREFS_SELECTED_MAP = "SelectedMap";
    static constexpr const char* PLAYERPREFS_CHARACTER_CONFIG = "CharacterConfig";

    // Also the upper bound of Amount in CoinReward and DailyBonusInfo, so changing it changes the
    // range accepted from the settings document. An amount of 999999 is within the range and
    // 1000000 is outside it.
    static constexpr int COIN_MAX = 999999;
    static constexpr int FUEL_MAX = 25;
    // 10 against a maximum of 25 puts the limit at 40 percent; changing FUEL_MAX alone shifts that
    // share.
    static constexpr int FUEL_LOW_LIMIT = 10;

    // "Car", "Road", "Obstacle", "Magnet" and "Character" are also layer names below. The tag and
    // the layer are separate constants, so changing one leaves the other as it was.
    static constexpr const char* TAG_CAR = "Car";
    static constexpr const char* TAG_WHEEL = "Wheel";
    static constexpr const char* TAG_ROAD = "Road";
    static constexpr const char* TAG_OBSTACLE = "Obstacle";
    static constexpr const char* TAG_COIN_TARGET = "CoinTarget";
    static constexpr const char* TAG_FUEL_TARGET = "FuelTarget";
    static constexpr const char* TAG_STAR_TARGET = "StarTarget";
    static constexpr const char* TAG_MAGNET = "Magnet";
    static constexpr const char* TAG_DRAWING_BLOCKER = "DrawingBlocker";
    static constexpr const char* TAG_REVIVE_POINT = "RevivePoint";
    static constexpr const char* TAG_START_POINT = "StartPoint";
    static constexpr const char* TAG_CHARACTER = "Character";
    static constexpr const char* TAG_FX_CAMERA = "FxCamera";
    static constexpr const char* TAG_LINE_DRAW_CONTROLLER = "LineDrawController";

    // DefineGameLayers ties these names to the numbers 8 to 15 in the order listed here, so "Car"
    // is 8, "Coin" is 12 and "Character" is 15.
    static constexpr const char* LAYER_CAR = "Car";
    static constexpr const char* LAYER_CAR_MOCKUP = "Car_Mockup";
    static constexpr const char* LAYER_ROAD = "Road";
    static constexpr const char* LAYER_ROAD_MOCKUP = "Road_Mockup";
    static constexpr const char* LAYER_COIN = "Coin";
    static constexpr const char* LAYER_OBSTACLE = "Obstacle";
    static constexpr const char* LAYER_MAGNET = "Magnet";
    static constexpr const char* LAYER_CHARACTER = "Character";

    // The texts follow no single pattern: "CoinPool", "RockPool_Gray" and "Pool_Lock" all occur.
    // Use the constants instead of building a name from parts.
    static constexpr const char* POOL_COIN = "CoinPool";
    static constexpr const char* POOL_FUEL = "FuelPool";
    static constexpr const char* POOL_COIN_FOR_ANIMATION = "CoinForAnimationPool";
    static constexpr const char* POOL_SHURIKEN = "ShurikenPool";
    static constexpr const char* POOL_ROCK_GRAY = "RockPool_Gray";
    static constexpr const char* POOL_ROCK_MAGENTA = "RockPool_Magenta";
    static constexpr const char* POOL_BRICK = "BrickPool";
    static constexpr const char* POOL_OBSTACLE = "ObstaclePool";
    // From here to the end of the group, Constants has an alias for each name, so a change of text
    // carries over to it.
    static constexpr const char* POOL_LOCK = "Pool_Lock";
    static constexpr const char* POOL_CAR_COLOR_BUTTON = "Pool_CarColorButton";
    static constexpr const char* POOL_CAR_INFO_BAR = "Pool_CarInfoBar";
    static constexpr const char* POOL_ROADMAP_LEVEL = "Pool_RoadMapLevel";
    static constexpr const char* POOL_ROADMAP_STEP = "Pool_RoadMapStep";
    static constexpr const char* POOL_LINEDRAW_STAR = "Pool_LineDrawStar";

    // This text is also the beginning of the next one, so a check for names starting with
    // "TotalHighscores" matches "TotalHighscoresDistances" too. Test for the longer prefix first
    // when telling them apart.
    static constexpr const char* PLAYFAB_LEADERBOARD_TOTAL_HIGH_SCORES_PREFIX = "TotalHighscores";
    static constexpr const char* PLAYFAB_LEADERBOARD_TOTAL_HIGH_SCORES_DISTANCES_PREFIX = "TotalHighscoresDistances";
    static constexpr const char* PLAYFAB_LEADERBOARD_DAILY_HIGH_SCORES_DISTANCES_PREFIX = "DailyHighscoresDistances";

    // {0} stands for the number.
    static constexpr const char* FACEBOOK_SHARE_MESSAGE_RANK = "My Global Rank is {0}. Wanna challenge with me?";
    // With 120 in place of {0} the message reads "My High Score is : 120. Wanna challenge with
    // me?".
    static constexpr const char* FACEBOOK_SHARE_MESSAGE_SCORE = "My High Score is : {0}. Wanna challenge with me?";
    // Has no {0}, so it is used as it stands.
    static constexpr const char* FACEBOOK_SHARE_MESSAGE_DOWNLOAD = "Velmora is the next generation of racing!";

    // Backend title-data keys: each is the settings member it stands for.
    static constexpr const char* PLAYFAB_TITLE_KEY_MIN_VERSION_INFO = "MinVersionInfo";
    static constexpr const char* PLAYFAB_TITLE_KEY_RATE_US_INFO = "RateUsInfo";
    static constexpr const char* PLAYFAB_TITLE_KEY_SHARE_INFO = "ShareInfo";
    // The constant's name doesn't always give the text: CAR_LIST stands for "CarInfoList" and
    // SCORE_BONUS for "ScoreBonusFactor". The text is what has to equal the name registered in
    // FirebaseSettings::Fields.
    static constexpr const char* PLAYFAB_TITLE_KEY_CAR_LIST = "CarInfoList";
    static constexpr const char* PLAYFAB_TITLE_KEY_DIFFICULTY_LEVELS = "DifficultyLevels";
    static constexpr const char* PLAYFAB_TITLE_KEY_SCORE_BONUS = "ScoreBonusFactor";
    static constexpr const char* PLAYFAB_TITLE_KEY_COIN_REWARD_LIST = "CoinRewardList";
    static constexpr const char* PLAYFAB_TITLE_KEY_DAILY_BONUS_LIST = "DailyBonusList";
    static constexpr const char* PLAYFAB_TITLE_KEY_VIDEO_AD_REWARD = "VideoAdReward";
    static constexpr const char* PLAYFAB_TITLE_KEY_MAP_INFO_LIST = "MapInfoList";
    static constexpr const char* PLAYFAB_TITLE_KEY_WATCH_FOR_REWARD = "WatchForReward";
    static constexpr const char* PLAYFAB_TITLE_KEY_ENABLE_FEATURE_INFO = "EnableFeatureInfo";
    static constexpr const char* PLAYFAB_TITLE_KEY_ANIMATED_OBSTACLES = "AnimatedObstacleList";
    static constexpr const char* PLAYFAB_TITLE_KEY_AD_INFO = "AdInfo";
    static constexpr const char* PLAYFAB_TITLE_KEY_CROSSPROMOTION_INFO = "CrossPromotionInfo";
    // Not to be confused with SCORE_BONUS above: this one names the whole-number LevelScoreBonus,
    // the other the fractional ScoreBonusFactor.
    static constexpr const char* PLAYFAB_TITLE_KEY_LEVEL_SCORE_BONUS = "LevelScoreBonus";
    // A user data key, unlike the title-data keys above, and no settings member carries this name.
    static constexpr const char* PLAYFAB_USER_DATA_KEY_BONUS = "Bonus";
};

}  // namespace velmora
