// Every pop-up path the game names has a real template: it loads cleanly, carries its own pop-up component
// (a bare PopUpBase where a pop-up has a class of its own is a placeholder), opens with the animation over
// its dimming background, has translated texts and a button, and its panel fits a desktop window as well as
// a portrait phone. The leaderboard's row parts load too.
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/ImageCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/localization/LocalizedUI.h"
#include "game/core/popups/PopUpBase.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "tests/game/startup/GameTest.h"

#include <set>
#include <string>

namespace velmora_test {
namespace {

using namespace velmora;
using C = VelmoraPrefabConstants;

struct Template {
    const char* path;
    const char* component;  // the pop-up component its root must carry
};

const Template kPopUps[] = {
    {C::POPUP_PAUSE, "PausePopUp"},
    {C::POPUP_RATE, "RateUsPopUp"},
    {C::POPUP_RATE_2, "RateUsPopUp"},
    {C::POPUP_QUIT, "QuitPopUp"},
    {C::POPUP_FACEBOOK_LOGIN, "FBLoginPopUp"},
    {C::POPUP_UPDATE_REQUIRED, "UpdateRequiredPopUp"},
    {C::POPUP_SETTINGS, "SettingsPopUp"},
    {C::POPUP_LEADERBOARD, "LeaderboardPopUp"},
    {C::POPUP_LEADERBOARD_ACTIVATE, "LeaderboardActivatePopUp"},
    {C::POPUP_DAILYBONUS, "DailyBonusPopUp"},
    {C::POPUP_UNLOCK_CAR, "UnlockCarPopUp"},
    {C::POPUP_SHARE_AND_UNLOCK_CAR, "PopUpBase"},  // never offered: its button removes itself
    {C::POPUP_BOOSTER, "BoosterPopUp"},
    {C::POPUP_CATEGORY_COMPLETE, "CategoryCompletePopUp"},
    {C::POPUP_WATCH_AND_CONTINUE, "WatchAndContinuePopUp"},
    {C::POPUP_FREE_SHOP, "FreeShopPopUp"},
    {C::POPUP_EASTER_EGG, "EasterEggPopUp"},
    {C::POPUP_CHANGE_NAME, "ChangeNamePopUp"},
    {C::POPUP_LANGUAGE_CHANGE, "LanguageChangePopUp"},
    {C::POPUP_LEVEL_COMPLETE, "LevelCompletePopUp"},
    {C::POPUP_LEVEL_FAILED, "LevelFailedPopUp"},
    {C::POPUP_SELECT_GAME_MODE, "SelectGameModePopUp"},
    {C::POPUP_ENDLESS_MODE_UNLOCKED, "EndlessModeUnlockedPopUp"},
    {C::POPUP_UNBOUGHT_CHARACTER_PARTS, "UnboughtCharacterPartsPopUp"},
    {C::POPUP_CROSS_PROMOTION, "CrossPromotionPopUp"},
    {C::POPUP_WATCH_AND_EARN_COINS, "WatchAndEarnCoinsPopUp"},
};

const char* const kParts[] = {C::PREFAB_LEADERBOARD_ITEM_SPACE, C::PREFAB_LEADERBOARD_ITEM,
                              C::PREFAB_DAILY_BONUS_BUTTON, C::PREFAB_LANGUAGE_BUTTON};

// Their buttons are made when they open (the daily bonus's one per day).
const std::set<std::string> kButtonsMadeOnOpen = {C::POPUP_DAILYBONUS};
// Taller than a desktop window (720 canvas units high): to be laid out again by their owners.
const std::set<std::string> kTallerThanADesktopWindow = {C::POPUP_FREE_SHOP, C::POPUP_LANGUAGE_CHANGE,
                                                         C::POPUP_LEVEL_COMPLETE, C::POPUP_LEVEL_FAILED,
                                                         C::POPUP_SELECT_GAME_MODE};
constexpr float kDesktopHeight = 720, kPhoneWidth = 650;  // a 390-point-wide phone shows 650 units

class PopUpTemplateTest : public GameTest {
protected:
    PopUpTemplateTest() {
        engine::ImageCodec::Install(std::make_shared<engine::BlankImageCodec>());  // pictures found, not decoded
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
    }
    ~PopUpTemplateTest() override { engine::ImageCodec::Install(nullptr); }
    // Made under the canvas; null (with a failure) when it is missing or reported errors while loading.
    engine::GameObject* Load(const std::string& path) {
        const int errors = log.Count(engine::LogLevel::Error);
        engine::GameObject* made = engine::Instantiate(path, &canvas->transform());
        EXPECT_NE(made, nullptr) << "no template";
        EXPECT_EQ(log.Count(engine::LogLevel::Error), errors) << "errors while loading, the last: "
                                                              << (log.Entries().empty() ? "" : log.Entries().back().message);
        return made;
    }
    engine::GameObject* canvas;
};

std::string TypeName(const engine::Component& c) {
    const engine::ComponentTypes::Info* info = engine::ComponentTypes::Find(std::type_index(typeid(c)));
    return info ? info->name : "?";
}

TEST_F(PopUpTemplateTest, EveryPopUpPathHasARealTemplate) {
    for (const Template& t : kPopUps) {
        SCOPED_TRACE(t.path);
        engine::GameObject* popUp = Load(t.path);
        if (!popUp) continue;
        PopUpBase* base = popUp->GetComponent<PopUpBase>();
        ASSERT_NE(base, nullptr) << "no pop-up component on the root";
        EXPECT_EQ(TypeName(*base), t.component);
        EXPECT_TRUE(base->activateEffect) << "opens like the others";
        EXPECT_TRUE(base->transparentBG) << "dims what is behind it";
        EXPECT_FALSE(popUp->GetComponentsInChildren<LocalizedUI>(true).empty()) << "no translated text";
        if (!kButtonsMadeOnOpen.count(t.path))
            EXPECT_FALSE(popUp->GetComponentsInChildren<engine::Button>(true).empty()) << "no way out";
        ASSERT_GT(popUp->transform().childCount(), 0);
        auto* panel = popUp->transform().GetChild(0)->gameObject()->GetComponent<engine::RectTransform>();
        ASSERT_NE(panel, nullptr);
        EXPECT_LE(panel->sizeDelta().x, kPhoneWidth) << "wider than a phone";
        if (!kTallerThanADesktopWindow.count(t.path)) {
            EXPECT_LE(panel->sizeDelta().y, kDesktopHeight) << "taller than a desktop window";
        }
        engine::DestroyImmediate(popUp);
    }
}

TEST_F(PopUpTemplateTest, ThePopUpPartsLoad) {
    for (const char* path : kParts) {
        SCOPED_TRACE(path);
        if (engine::GameObject* part = Load(path)) engine::DestroyImmediate(part);
    }
}

}  // namespace
}  // namespace velmora_test
