/*
 * Compile-time strings to look up with LocalizationManager::GetLocalizedString, either whole or
 * with a suffix added. Nothing here checks them against the translation documents: a key that is
 * not found comes back as its own text, so a mistake shows up as a raw key instead of an error.
 */
#pragma once
// Fixed translation keys. Keys ending in "." are followed by a name at run time.
namespace velmora {

// Beginnings, not whole keys: "ui.popup." + "levelfailed.title" gives the same key as
// UI_POPUP_LEVEL_FAILED_TITLE below.
struct LocalizationConstants {
    static constexpr const char* UI_BASE = "ui.";
    static constexpr const char* UI_POPUP_BASE = "ui.popup.";
    static constexpr const char* UI_TWEEN_BASE = "ui.tween.";
    static constexpr const char* MESSAGE_BASE = "message.";
};

// Whole keys, except for the three that end in a dot and need a suffix.
struct VelmoraLocalizationConstants {
    static constexpr const char* UI_POPUP_LEVEL_COMPLETED_TITLE = "ui.popup.levelcompleted.title";
    static constexpr const char* UI_POPUP_LEVEL_FAILED_TITLE = "ui.popup.levelfailed.title";
    // A new reason needs an entry for the joined key in each language's document, or the player
    // sees the raw key.
    static constexpr const char* UI_POPUP_LEVEL_FAILED_REASON = "ui.popup.levelfailed.reason.";  // + the reason
    static constexpr const char* UI_TWEEN_LEVEL_COMING_SOON = "ui.tween.comingsoon.level";
    static constexpr const char* UI_CONFIRMATION_POPUP_CONTINUE = "ui.popup.confirmation.continue";
    static constexpr const char* UI_CONFIRMATION_POPUP_RESTART = "ui.popup.confirmation.restart";
    static constexpr const char* UI_INFORMATION_POPUP_DAILY_CHALLENGE_COMPLETED =
        "ui.popup.information.dailychallengecomplete";
    static constexpr const char* UI_INFORMATION_POPUP_ALREADY_CONNECTED = "ui.popup.information.alreadyconnected";
    static constexpr const char* UI_INFORMATION_POPUP_FEATURE_NOT_AVAILABLE = "ui.popup.information.featurenotavailable";
    static constexpr const char* MESSAGE_SHARE = "message.share";
    // Lower case matters because Translation::Find matches keys exactly.
    static constexpr const char* UI_CARINFO_BASE = "ui.carinfo.";  // + the bar type in lower case
    // Equal to UI_CARINFO_BASE + "price", so a bar type of that name would share this text.
    static constexpr const char* UI_CARINFO_PRICE = "ui.carinfo.price";
    static constexpr const char* UI_MAPSELECTION_TITLE = "ui.mapselection.title.";  // + the map in lower case
    static constexpr const char* UI_RESUME_RIBBON_READY = "ui.ribbon.resume.ready";
    static constexpr const char* UI_RESUME_RIBBON_SET = "ui.ribbon.resume.set";
    static constexpr const char* UI_RESUME_RIBBON_GO = "ui.ribbon.resume.go";
    static constexpr const char* UI_FUEL_LOW = "ui.gamescene.lowfuel";
    static constexpr const char* UI_FUEL_IS_OVER = "ui.gamescene.fuelisover";
    static constexpr const char* UI_TWEEN_DRAWBLOCKER = "ui.tween.drawblocker";
    static constexpr const char* UI_TWEEN_MULTIPLEDRAW = "ui.tween.multipledraw";
    static constexpr const char* UI_TWEEN_CHANGE_NAME_LENGTH = "ui.tween.changename.legth";
    static constexpr const char* UI_TWEEN_CHANGE_NAME_TAKENBYOTHER = "ui.tween.changename.takenbyother";
    static constexpr const char* UI_TWEEN_DRAW_LIMIT_REACHED = "ui.tween.drawlimitreached";
};

}  // namespace velmora
