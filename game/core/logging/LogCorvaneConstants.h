/*
 * Fixed names for analytics events. A name given to LogManager::LogCustom reaches each registered
 * logger unchanged, and GameAnalyticsLogHelper sends nothing but that name. Whatever must be told
 * apart there therefore has to be part of the name, which is why answers and outcomes below have
 * constants of their own.
 */
#pragma once
// Analytics event names of the shared code: start-up, system events and the common pop-ups. A name ending
// in "_" (a _PREFIX constant) is followed by a value ("True" or "False").
namespace velmora {

// The text is what leaves the program, not the constant's name. Renaming a constant affects only
// its callers, while changing its text, even in case, sends a different event.
struct LogCorvaneConstants {
    // Start-up, scenes and the connectivity watcher
    static constexpr const char* EVENT_APP_DOWNLOAD_SOURCE = "AppDownloadSource";
    static constexpr const char* EVENT_LOADING_COMPLETED = "LoadingCompleted";
    static constexpr const char* EVENT_LOW_MEMORY = "LowMemory";
    // Concerns the button; the events of the quit pop-up begin with "QuitPopUp_" instead.
    static constexpr const char* EVENT_QUIT_BUTTON_CLICKED = "QuitButton_Clicked";
    // The status is not in the name, so a logger that sends names only cannot report it.
    static constexpr const char* EVENT_CONNECTION_STATUS = "ConnectionStatus";
    // Names one direction only; the list has no counterpart for going offline.
    static constexpr const char* EVENT_CONNECTION_OFFLINE_TO_ONLINE = "Connection_OfflineToOnline";
    // Incomplete by itself: with "True" added it becomes "UpdateRequired_True".
    static constexpr const char* EVENT_UPDATE_REQUIRED_PREFIX = "UpdateRequired_";

    // Sound
    static constexpr const char* EVENT_TOGGLE_AUDIO_PREFIX = "ToggleAudio_";

    // Quit, settings, rating and update pop-ups
    static constexpr const char* EVENT_QUIT_POPUP_START = "QuitPopUp_Start";
    static constexpr const char* EVENT_QUIT_POPUP_PLAY = "QuitPopUp_Play";
    static constexpr const char* EVENT_QUIT_POPUP_QUIT = "QuitPopUp_Quit";
    static constexpr const char* EVENT_SETTINGS_START = "Settings_Start";
    static constexpr const char* EVENT_SETTINGS_CLOSE_POPUP = "Settings_ClosePopUp";
    static constexpr const char* EVENT_SETTINGS_FACEBOOK_PAGE = "Settings_FacebookPage";
    static constexpr const char* EVENT_SETTINGS_PRIVACY_POLICY = "Settings_PrivacyPolicy";
    static constexpr const char* EVENT_SETTINGS_RATE_US = "Settings_RateUs";
    // The rating events form two families, "RateUs_" and "RatePopUp_", so a filter on one prefix
    // misses the other. "Settings_RateUs" belongs to neither.
    static constexpr const char* EVENT_RATE_US_OPENED = "RateUs_Opened";
    // Yes and no are separate events here and below, so they can be counted without parameters.
    static constexpr const char* EVENT_RATE_US_FEEDBACK_YES = "RateUs_Feedback_Yes";
    static constexpr const char* EVENT_RATE_US_FEEDBACK_NO = "RateUs_Feedback_No";
    static constexpr const char* EVENT_RATE_US_LIKE_YES = "RateUs_Like_Yes";
    static constexpr const char* EVENT_RATE_US_LIKE_NO = "RateUs_Like_No";
    static constexpr const char* EVENT_RATE_US_RATE_YES = "RateUs_Rate_Yes";
    static constexpr const char* EVENT_RATE_US_RATE_NO = "RateUs_Rate_No";
    static constexpr const char* EVENT_RATE_POPUP_START = "RatePopUp_Start";
    static constexpr const char* EVENT_RATE_POPUP_RATE = "RatePopUp_Rate";
    // The number of stars is not in the name; a logger that sends names only can count selections
    // but not tell the ratings apart.
    static constexpr const char* EVENT_RATE_POPUP_STAR_SELECTED = "RatePopUp_Star_Selected";
    static constexpr const char* EVENT_RATE_POPUP_CLOSE = "RatePopUp_Close";
    static constexpr const char* EVENT_CROSS_PROMOTION_POPUP_START = "CrossPromotionPopUp_Start";
    static constexpr const char* EVENT_CROSS_PROMOTION_POPUP_DOWNLOAD = "CrossPromotionPopUp_Download";
    static constexpr const char* EVENT_CROSS_PROMOTION_POPUP_CLOSE = "CrossPromotionPopUp_Close";
    // Begins with the text of EVENT_UPDATE_REQUIRED_PREFIX but is a whole name, as is the next
    // one. A filter on "UpdateRequired_" takes in both of them along with the "True" and "False"
    // events.
    static constexpr const char* EVENT_UPDATE_REQUIRED_START = "UpdateRequired_Start";
    static constexpr const char* EVENT_UPDATE_REQUIRED_OK = "UpdateRequired_Ok";

    // Names, sign-in and sharing
    static constexpr const char* EVENT_CHANGE_NAME_POPUP_START = "ChangeNamePopUp_Start";
    static constexpr const char* EVENT_CHANGE_NAME_POPUP_OK = "ChangeNamePopUp_Ok";
    static constexpr const char* EVENT_CHANGE_NAME_POPUP_CLOSE = "ChangeNamePopUp_Close";
    // Wrong name, taken name and success each have an event, so the outcome of an attempt can be
    // read from the name alone.
    static constexpr const char* EVENT_CHANGE_NAME_POPUP_WRONG_NAME = "ChangeNamePopUp_WrongName";
    static constexpr const char* EVENT_CHANGE_NAME_POPUP_ALREADY_TAKEN = "ChangeNamePopUp_AlreadyTaken";
    static constexpr const char* EVENT_CHANGE_NAME_POPUP_SUCCESS = "ChangeNamePopUp_Success";
    static constexpr const char* EVENT_GC_LOGIN_FINISH = "GC_Login_Finish";
    static constexpr const char* EVENT_FB_LOGIN_POPUP_START = "FBLoginPopUp_Start";
    static constexpr const char* EVENT_FB_LOGIN_POPUP_LOGIN = "FBLoginPopUp_Login";
    static constexpr const char* EVENT_FB_LOGIN_POPUP_CANCEL = "FBLoginPopUp_Cancel";
    static constexpr const char* EVENT_FB_SHARE_FEED_GET_BONUS = "FBShareFeed_GetBonus";
    static constexpr const char* EVENT_GOOGLE_PLUS_SHARE = "GooglePlusShare";

    // Advertising
    static constexpr const char* EVENT_REWARDED_VIDEO_AD_CLICKED = "RewardedVideoAd_Clicked";
    static constexpr const char* EVENT_REWARDED_VIDEO_AD_SHOW = "RewardedVideoAd_Show";
    static constexpr const char* EVENT_INTERSTITIAL_AD_SHOW = "InterstitialAd_Show";
    static constexpr const char* EVENT_WATCH_AND_EARN_POPUP_START = "WatchAndEarnPopUp_Start";
    static constexpr const char* EVENT_WATCH_AND_EARN_POPUP_CONTINUE = "WatchAndEarnPopUp_Continue";
    static constexpr const char* EVENT_WATCH_AND_EARN_POPUP_CLOSE = "WatchAndEarnPopUp_Close";
    static constexpr const char* EVENT_WATCH_AND_EARN_POPUP_COUNTDOWN = "WatchAndEarnPopUp_Countdown";
    // The coins family matches the one above except that it has no countdown event. The texts part
    // after "WatchAndEarn", so a filter on that stem catches both families, while one on
    // "WatchAndEarnPopUp_" leaves the coins out.
    static constexpr const char* EVENT_WATCH_AND_EARN_COINS_POPUP_START = "WatchAndEarnCoinsPopUp_Start";
    static constexpr const char* EVENT_WATCH_AND_EARN_COINS_POPUP_CONTINUE = "WatchAndEarnCoinsPopUp_Continue";
    static constexpr const char* EVENT_WATCH_AND_EARN_COINS_POPUP_CLOSE = "WatchAndEarnCoinsPopUp_Close";

    // Daily bonus and achievements
    static constexpr const char* EVENT_DAILY_BONUS_ALREADY_CLAIMED = "DailyBonus_AlreadyClaimed";
    static constexpr const char* EVENT_DAILY_BONUS_RESET = "DailyBonus_Reset";
    // This text and the next two write "Popup" with a small u, where the other pop-up names here
    // have "PopUp"; a case-sensitive filter has to follow that.
    static constexpr const char* EVENT_DAILY_BONUS_POPUP_START = "DailyBonusPopup_Start";
    static constexpr const char* EVENT_DAILY_BONUS_POPUP_CLAIM = "DailyBonusPopup_Claim";
    static constexpr const char* EVENT_DAILY_BONUS_POPUP_GIVE_REWARD = "DailyBonusPopup_GiveReward";
    // GameAnalyticsLogHelper sends this for each achievement alike, so it counts unlocks without
    // saying which one.
    static constexpr const char* EVENT_ACHIEVEMENT_UNLOCKED = "Achievement_Unlocked";
};

}  // namespace velmora
