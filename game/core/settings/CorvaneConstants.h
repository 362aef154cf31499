/*
 * Fixed key texts for saved values and records, held as compile-time constants without state or
 * code. A value already saved under one of these keys is no longer found once the text changes, so
 * rename the constant freely but keep its text.
 */
#pragma once
// Stored keys of the shared code.
namespace velmora {

struct CorvaneConstants {
    static constexpr const char* PLAYERPREFS_SESSION_COUNT = "SessionCount";
    static constexpr const char* PLAYERPREFS_FIRST_INSTALL = "FirstInstall";
    static constexpr const char* PLAYERPREFS_LAST_RATED_VERSION = "LastRatedVersion";
    static constexpr const char* PLAYERPREFS_RATE_US_VALUE = "RateUsValue";
    static constexpr const char* PLAYERPREFS_SOUND_ACTIVE = "SoundActive";
    // Only the front part of a key: with "7" appended it becomes "Inventory_7".
    static constexpr const char* PLAYERPREFS_INVENTORY_PREFIX = "Inventory_";
    static constexpr const char* PLAYERPREFS_KEY_ACHIEVEMENT = "AchievementData";
    static constexpr const char* PLAYERPREFS_PLAYER_SCORE = "PlayerScore";
    static constexpr const char* PLAYERPREFS_PLAYERNAME = "PlayerName";
    static constexpr const char* PLAYFAB_DATA_KEYWORD_DISPLAYNAME = "DisplayName";
    static constexpr const char* DATA_KEY_COMMON = "CommonData";
};

}  // namespace velmora
