/*
 * Names the custom analytics events as string constants, so that code logging an event and code
 * looking for it share one spelling. Each constant is a compile-time pointer to text, with no
 * state and no call order. Most are complete names. The ones ending in an underscore are only the
 * start of a name, and the caller appends a value before the text is a finished event. The
 * finished text has the form that the event name parameter of ILogger::LogCustom takes.
 */
#pragma once
// Analytics event names of the game itself: garage, drive, results and shop. A name ending in "_" (a
// _PREFIX constant) is followed by a value (a level number, a tutorial type, an item type).
namespace velmora {

// Only static members, so no instance is needed. The strings are what a logger receives: renaming
// a constant changes nothing outside the code, but editing its text starts a new event and splits
// the counts from those already collected.
struct VelmoraLogConstants {
    // Garage and map selection
    static constexpr const char* EVENT_CAR_SELECTION_START = "CarSelection_Start";
    static constexpr const char* EVENT_CAR_SELECTION_PLAY = "CarSelection_Play";
    static constexpr const char* EVENT_NEXT_CAR_CLICKED = "NextCarClicked";
    static constexpr const char* EVENT_PREV_CAR_CLICKED = "PrevCarClicked";
    static constexpr const char* EVENT_RESET_CAR_SELECTION = "ResetCarSelection";
    // Build the full name with std::string: adding a number straight to a const char* moves the
    // pointer instead of appending digits.
    static constexpr const char* EVENT_BUY_CAR_CLICKED_PREFIX = "BuyCarClicked_";
    static constexpr const char* EVENT_CAR_COLOR_SELECTED_PREFIX = "CarColorSelected_";
    static constexpr const char* EVENT_BACK_BUTTON_MAP_SELECT = "BackButton_MapSelect";
    static constexpr const char* EVENT_SPECIAL_OFFER_BUTTON_SHARE_AND_UNLOCK_CLICKED = "SpecialOfferButton_ShareAndUnlock_Clicked";
    // The three names starting with "UnlockCar_" differ from the "UnlockCarPopUp_" pair below only
    // after "UnlockCar", so a filter needs the underscore to keep the two groups apart.
    static constexpr const char* EVENT_UNLOCK_CAR_INVITE_FRIENDS = "UnlockCar_InviteFriends";
    static constexpr const char* EVENT_UNLOCK_CAR_LIKE_US = "UnlockCar_LikeUs";
    static constexpr const char* EVENT_UNLOCK_CAR_SHARE_AND_LIKE = "UnlockCar_ShareAndLike";
    static constexpr const char* EVENT_UNLOCK_CAR_POPUP_STARTED = "UnlockCarPopUp_Started";
    static constexpr const char* EVENT_UNLOCK_CAR_POPUP_OK = "UnlockCarPopUp_Ok";
    // This whole name is also the beginning of the next one, so compare complete names; a
    // starts-with test would count the "_Ok" event here too.
    static constexpr const char* EVENT_UNLOCK_NEXT_VEHICLE_SUGGESTION = "UnlockNextVehicleSuggestion";
    static constexpr const char* EVENT_UNLOCK_NEXT_VEHICLE_SUGGESTION_OK = "UnlockNextVehicleSuggestion_Ok";
    static constexpr const char* EVENT_ACHIEVEMENT_BUTTON_CLICKED = "Achievement_Button_Clicked";

    // Character customisation
    static constexpr const char* EVENT_CHARACTER_CUSTOMIZATION_OPEN = "CharacterCustomization_Open";
    static constexpr const char* EVENT_CHARACTER_CUSTOMIZATION_CLOSE = "CharacterCustomization_Close";
    static constexpr const char* EVENT_CHARACTER_CUSTOMIZATION_SELECT = "CharacterCustomization_Select";
    static constexpr const char* EVENT_CHARACTER_CUSTOMIZATION_EQUIP = "CharacterCustomization_Equip";
    static constexpr const char* EVENT_CHARACTER_CUSTOMIZATION_REMOVE = "CharacterCustomization_Remove";
    // Success and failure are separate events, so the number of purchase attempts is the sum of
    // both.
    static constexpr const char* EVENT_CHARACTER_CUSTOMIZATION_BUY_SUCCESS = "CharacterCustomization_Buy_Success";
    static constexpr const char* EVENT_CHARACTER_CUSTOMIZATION_BUY_FAIL = "CharacterCustomization_Buy_Fail";
    static constexpr const char* EVENT_CHARACTER_CUSTOMIZATION_RESET = "CharacterCustomization_Reset";
    static constexpr const char* EVENT_CHARACTER_CUSTOMIZATION_NO_HAT = "CharacterCustomization_NoHat";
    static constexpr const char* EVENT_CHARACTER_CUSTOMIZATION_NO_GLASSES = "CharacterCustomization_NoGlasses";
    static constexpr const char* EVENT_UNBOUGHT_CHARACTER_PARTS_POPUP_START = "UnboughtCharacterPartsPopUp_Start";
    static constexpr const char* EVENT_UNBOUGHT_CHARACTER_PARTS_POPUP_BUY = "UnboughtCharacterPartsPopUp_Buy";
    static constexpr const char* EVENT_UNBOUGHT_CHARACTER_PARTS_POPUP_CANCEL = "UnboughtCharacterPartsPopUp_Cancel";

    // The drive
    static constexpr const char* EVENT_LEVEL_STARTED_PREFIX = "LevelStarted_";
    // With level 7 this gives "Level_7", while the constant above gives "LevelStarted_7". The
    // underscore keeps either from matching the other as a prefix.
    static constexpr const char* EVENT_LEVEL_PREFIX = "Level_";
    static constexpr const char* EVENT_SEGMENT_DIFFICULTY_PREFIX = "SegmentDifficulty_";
    // The started and finished names pair up only if the same value is appended to both.
    static constexpr const char* EVENT_TUTORIAL_STARTED_PREFIX = "TutorialStarted_";
    static constexpr const char* EVENT_TUTORIAL_FINISHED_PREFIX = "TutorialFinished_";
    // Complete in spite of the underscore: the direction is part of the name and nothing is
    // appended.
    static constexpr const char* EVENT_FLIP_FRONT = "Flip_Front";
    static constexpr const char* EVENT_FLIP_BACK = "Flip_Back";
    static constexpr const char* EVENT_INVENTORY_ITEM_COLLECTED_PREFIX = "InventoryItemCollected_";
    static constexpr const char* EVENT_RESTART_GAME = "RestartGame";
    static constexpr const char* EVENT_PAUSE_CLICKED = "Pause_Clicked";
    static constexpr const char* EVENT_PAUSE_POPUP_RESUME = "PausePopUp_Resume";
    static constexpr const char* EVENT_PAUSE_POPUP_BACK_TO_MAIN_MENU = "PausePopUp_BackToMainMenu";
    // Shares the "BackButton_" stem with the map selection event, and the rest tells the screens
    // apart.
    static constexpr const char* EVENT_BACK_BUTTON_GAME_OVER = "BackButton_GameOver";
    static constexpr const char* EVENT_PHOTO_FINISH = "PhotoFinish";
    static constexpr const char* EVENT_DOOR_OPENED = "Door_Opened";
    static constexpr const char* EVENT_SHURIKEN_VISIBLE = "Shuriken_Visible";
    static constexpr const char* EVENT_SHURIKEN_PASSED = "Shuriken_Passed";
    // Spelled without the underscore of the two names above, so a filter on "Shuriken_" misses it.
    static constexpr const char* EVENT_SHURIKEN_COLLECTED = "ShurikenCollected";
    static constexpr const char* EVENT_EASTER_EGG_POPUP_START = "EasterEggPopUp_Start";
    static constexpr const char* EVENT_EASTER_EGG_POPUP_OK = "EasterEggPopUp_Ok";

    // Results, boosters and the shop
    static constexpr const char* EVENT_CATEGORY_COMPLETE_POPUP_CONTINUE = "CategoryCompletePopUp_Continue";
    static constexpr const char* EVENT_CATEGORY_COMPLETE_POPUP_NEXT_CATEGORY = "CategoryCompletePopUp_NextCategory";
    static constexpr const char* EVENT_ENDLESS_MODE_POPUP_START = "EndlessModePopUp_Start";
    static constexpr const char* EVENT_ENDLESS_MODE_POPUP_PLAY = "EndlessModePopUp_Play";
    static constexpr const char* EVENT_ENDLESS_MODE_POPUP_CANCEL = "EndlessModePopUp_Cancel";
    // The stem equals the "BoosterPopUp" document name that PopUpBase::DocumentName gives as its
    // example, so renaming either one breaks that match.
    static constexpr const char* EVENT_BOOSTER_POPUP_START = "BoosterPopUp_Start";
    static constexpr const char* EVENT_BOOSTER_POPUP_CLOSE = "BoosterPopUp_Close";
    static constexpr const char* EVENT_FREE_SHOP_POPUP_START = "FreeShopPopUp_Start";
    static constexpr const char* EVENT_FREE_SHOP_POPUP_CLOSE = "FreeShopPopUp_Close";
};

}  // namespace velmora
