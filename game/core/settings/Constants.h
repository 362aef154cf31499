/*
 * Compile-time names and numbers only: car ids, the application title, A/B test keys, pool names,
 * a tag and analytics event types. There is no state and no code to run, so no object of the
 * struct is needed and the order of use does not matter. Part of the pool names are aliases of
 * VelmoraConstants entries, which keeps their text in one place.
 */
#pragma once
// Car ids and other fixed names. Service identifiers and links are configured values: they live in the
// settings document (FirebaseSettings::Links and ::Services).
#include "game/core/settings/VelmoraConstants.h"

namespace velmora {

struct Constants {
    // The ids run from 1 to 16 without a gap and 0 is not used. An id field left at its default of
    // 0, such as ShareInfo::CarId, therefore matches none of these cars.
    static constexpr int CAR_ID_MINI = 1;
    static constexpr int CAR_ID_HOT = 2;
    static constexpr int CAR_ID_DUNEBUGGY = 3;
    static constexpr int CAR_ID_SUV = 4;
    static constexpr int CAR_ID_SUV2 = 5;
    static constexpr int CAR_ID_PICKSKIN = 6;
    static constexpr int CAR_ID_OFFROADER = 7;
    static constexpr int CAR_ID_SPORTSVAN = 8;
    static constexpr int CAR_ID_ARMY = 9;
    static constexpr int CAR_ID_SCHOOLBUS = 10;
    static constexpr int CAR_ID_PICKUP = 11;
    static constexpr int CAR_ID_MONSTERTRUCK = 12;
    static constexpr int CAR_ID_BUBBLE = 13;
    static constexpr int CAR_ID_VOSVOS = 14;
    static constexpr int CAR_ID_TANK = 15;
    static constexpr int CAR_ID_MUSTANG = 16;

    static constexpr const char* APP_TITLE = "Velmora";
    // FirebaseSettings::GetABTestParameter compares keys exactly, letter case included, so a
    // parameter in the settings document has to be spelled just like this to be found by it.
    static constexpr const char* ABTEST_PARAMETER_CAMERA_SIZE = "CameraSize";
    static constexpr const char* ABTEST_PARAMETER_CAMERA_POSX = "CameraPosX";

    // Unlike the aliases below, these texts have no entry in VelmoraConstants, so this is where
    // they are set.
    static constexpr const char* POOL_TWEEN_MESSAGE = "Pool_TweenMessage";
    static constexpr const char* POOL_TWEEN_HITPOINT = "Pool_TweenHitPoint";
    static constexpr const char* POOL_TWEEN_COIN = "Pool_TweenCoin";
    static constexpr const char* POOL_TWEEN_MOTIVATION = "Pool_TweenMotivation";
    // The same pool names as VelmoraConstants.
    static constexpr const char* POOL_LOCK = VelmoraConstants::POOL_LOCK;
    static constexpr const char* POOL_CAR_COLOR_BUTTON = VelmoraConstants::POOL_CAR_COLOR_BUTTON;
    static constexpr const char* POOL_CAR_INFO_BAR = VelmoraConstants::POOL_CAR_INFO_BAR;
    static constexpr const char* POOL_ROADMAP_LEVEL = VelmoraConstants::POOL_ROADMAP_LEVEL;
    static constexpr const char* POOL_ROADMAP_STEP = VelmoraConstants::POOL_ROADMAP_STEP;
    static constexpr const char* POOL_LINEDRAW_STAR = VelmoraConstants::POOL_LINEDRAW_STAR;

    static constexpr const char* TAG_CANVAS_FG = "CanvasFG";  // pooled interface pieces attach to it

    static constexpr const char* GAMEANALYTICS_CUSTOM_TYPE_PLAY_GAMES = "PlayGames";
    static constexpr const char* GAMEANALYTICS_CUSTOM_TYPE_INSTALLED = "Installed";
};

}  // namespace velmora
