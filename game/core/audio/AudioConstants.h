/*
 * Gives each sound one spelling shared by the code that plays it and the clip lookup. AudioManager
 * puts "Audio/" before a key, so "CoinCollect" loads "Audio/CoinCollect", and compares the key
 * with the loaded clip's name to avoid loading it twice. A key without a clip still compiles and
 * simply stays silent, which is why the keys are also gathered in lists that can be checked.
 */
#pragma once
// Sound keys: each is the clip "Audio/<key>".
namespace velmora {

// The lists at the end are kept by hand: a new key has to be added to ALL_KEYS, and a music track
// to MUSIC_KEYS as well.
struct AudioConstants {
    static constexpr const char* AUDIO_KEY_EFFECT_COIN_COLLECT = "CoinCollect";
    static constexpr const char* AUDIO_KEY_EFFECT_FUEL_COLLECT = "FuelCollect";
    static constexpr const char* AUDIO_KEY_EFFECT_SHURIKEN_CUT = "ShurikenCut";
    static constexpr const char* AUDIO_KEY_EFFECT_BUTTON_CLICK = "ButtonClick";
    static constexpr const char* AUDIO_KEY_EFFECT_COUNTDOWN = "Countdown";
    static constexpr const char* AUDIO_KEY_EFFECT_COUNTDOWN_FINISH = "CountdownFinish";
    static constexpr const char* AUDIO_KEY_EFFECT_COIN_REWARD = "CoinReward";
    static constexpr const char* AUDIO_KEY_EFFECT_LEVEL_COMPLETED = "LevelCompleted";
    // A key of its own, and also the stem of the three below: "LevelCompleteStar" plus "2" spells
    // AUDIO_KEY_EFFECT_LEVEL_COMPLETE_STAR_2. Keep the stem and digits in step when renaming.
    static constexpr const char* AUDIO_KEY_EFFECT_LEVEL_COMPLETE_STAR_BASE = "LevelCompleteStar";
    static constexpr const char* AUDIO_KEY_EFFECT_LEVEL_COMPLETE_STAR_1 = "LevelCompleteStar1";
    static constexpr const char* AUDIO_KEY_EFFECT_LEVEL_COMPLETE_STAR_2 = "LevelCompleteStar2";
    static constexpr const char* AUDIO_KEY_EFFECT_LEVEL_COMPLETE_STAR_3 = "LevelCompleteStar3";
    static constexpr const char* AUDIO_KEY_EFFECT_LEVEL_FAILED = "LevelFailed";
    static constexpr const char* AUDIO_KEY_EFFECT_STAR_COLLECT = "StarCollect";
    static constexpr const char* AUDIO_KEY_EFFECT_WOOHOO = "Woohoo";
    static constexpr const char* AUDIO_KEY_EFFECT_WOOSH = "Woosh";
    static constexpr const char* AUDIO_KEY_EFFECT_READY = "Ready";
    static constexpr const char* AUDIO_KEY_EFFECT_SET = "Set";
    static constexpr const char* AUDIO_KEY_EFFECT_GO = "Go";
    static constexpr const char* AUDIO_KEY_BACKGROUND_MENU = "MainMenuBackground";
    static constexpr const char* AUDIO_KEY_BACKGROUND_DRIVE = "DriveBackground";  // the game scene's track

    // Every key above, for content checks.
    static constexpr const char* ALL_KEYS[] = {
        AUDIO_KEY_EFFECT_COIN_COLLECT, AUDIO_KEY_EFFECT_FUEL_COLLECT, AUDIO_KEY_EFFECT_SHURIKEN_CUT,
        AUDIO_KEY_EFFECT_BUTTON_CLICK, AUDIO_KEY_EFFECT_COUNTDOWN, AUDIO_KEY_EFFECT_COUNTDOWN_FINISH,
        AUDIO_KEY_EFFECT_COIN_REWARD, AUDIO_KEY_EFFECT_LEVEL_COMPLETED, AUDIO_KEY_EFFECT_LEVEL_COMPLETE_STAR_BASE,
        AUDIO_KEY_EFFECT_LEVEL_COMPLETE_STAR_1, AUDIO_KEY_EFFECT_LEVEL_COMPLETE_STAR_2,
        AUDIO_KEY_EFFECT_LEVEL_COMPLETE_STAR_3, AUDIO_KEY_EFFECT_LEVEL_FAILED, AUDIO_KEY_EFFECT_STAR_COLLECT,
        AUDIO_KEY_EFFECT_WOOHOO, AUDIO_KEY_EFFECT_WOOSH, AUDIO_KEY_EFFECT_READY, AUDIO_KEY_EFFECT_SET,
        AUDIO_KEY_EFFECT_GO, AUDIO_KEY_BACKGROUND_MENU, AUDIO_KEY_BACKGROUND_DRIVE};
    // The looping tracks, a subset of ALL_KEYS. Nothing in the type tells music from effects, as
    // both are plain strings.
    static constexpr const char* MUSIC_KEYS[] = {AUDIO_KEY_BACKGROUND_MENU, AUDIO_KEY_BACKGROUND_DRIVE};
};

}  // namespace velmora
