// The language menu walked through the real settings pop-up after a real start-up.
#include "engine/prefs/SecurePrefs.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LanguageButtonUI.h"
#include "game/core/localization/LanguageChangePopUp.h"
#include "game/core/localization/LanguageMainUI.h"
#include "game/core/localization/LanguageMenuLoader.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/popups/PopUpManager.h"
#include "tests/game/startup/GameTest.h"

using namespace velmora;
using velmora_test::GameTest;

namespace {

class LanguageMenuTest : public GameTest {
protected:
    LanguageMenuTest() {
        // A constructor cannot use ASSERT, so a start-up that never reaches CarSelection is
        // reported and the test body still runs. The steps after it let the new scene's objects
        // settle.
        engine->LoadSceneNow("Loading");
        EXPECT_TRUE(StepUntil([&] { return engine->ActiveSceneName() == "CarSelection"; }));
        Step(2);
    }
    // The settings pop-up and, over it, the language menu, as the player opens them.
    LanguageChangePopUp* OpenLanguageMenu() {
        PopUpManager::Instance()->CreatePoolablePopUp("PopUps/SettingsPopUp");
        Step(2);
        auto* main = engine->FindObjectOfType<LanguageMainUI>();
        // Null stands for a settings pop-up without a usable language button, so callers assert on
        // the result before using it.
        if (!main || !main->button) return nullptr;
        main->button->onClick.Invoke();
        Step(2);
        return engine->FindObjectOfType<LanguageChangePopUp>();
    }
    engine::Text* Title() {
        // The label is looked up on each call because a relaunch and scene load replace it. The
        // scene must have a Canvas with a Title child, since nothing here checks for null.
        return engine->Find("Canvas")->transform().Find("Title")->gameObject()->GetComponent<engine::Text>();
    }
};

TEST_F(LanguageMenuTest, PickingAFlagSwitchesEveryLabelAndClosesTheMenu) {
    EXPECT_EQ(Title()->text, "GARAGE");
    auto* popUp = OpenLanguageMenu();
    ASSERT_NE(popUp, nullptr);
    auto buttons = popUp->gameObject()->GetComponentsInChildren<LanguageButtonUI>();
    ASSERT_EQ(buttons.size(), 8u);
    // Buttons come in the order of the offered languages, which is why index 1 is taken as Turkish
    // and its name checked before the click.
    EXPECT_EQ(buttons[0]->gameObject()->name, "Language_English");
    LanguageButtonUI* turkish = buttons[1];
    EXPECT_EQ(turkish->gameObject()->name, "Language_Turkish");
    EXPECT_EQ(turkish->nameLabel->text, "TURKISH");

    turkish->GetComponent<engine::Button>()->onClick.Invoke();
    Step();
    EXPECT_EQ(LocalizationManager::Instance()->activeLanguageKey, "Turkish");
    EXPECT_EQ(Title()->text, "GARAJ");
    EXPECT_EQ(engine->FindObjectOfType<LanguageChangePopUp>(), nullptr);

    Relaunch();
    engine->LoadSceneNow("Loading");
    // Going through the full start-up again shows that the language came from storage; the pop-up
    // and button pointers from the first run are not used past this point.
    ASSERT_TRUE(StepUntil([&] { return engine->ActiveSceneName() == "CarSelection"; }));
    Step(2);
    EXPECT_EQ(Title()->text, "GARAJ") << "the choice is kept";
}

// Only the language in use is marked, and the menu opened again after a switch marks the new one.
TEST_F(LanguageMenuTest, TheMenuMarksTheLanguageInUse) {
    auto marked = [](LanguageChangePopUp* menu) {
        std::vector<std::string> names;
        for (auto* button : menu->gameObject()->GetComponentsInChildren<LanguageButtonUI>())
            if (button->currentMark && button->currentMark->activeInHierarchy()) names.push_back(button->language);
        return names;
    };
    auto* menu = OpenLanguageMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(marked(menu), std::vector<std::string>{"English"});

    auto buttons = menu->gameObject()->GetComponentsInChildren<LanguageButtonUI>();
    ASSERT_GT(buttons.size(), 2u);
    // The third button is neither English nor Turkish by position alone, so the test reads the
    // chosen name back from the manager instead of assuming it.
    buttons[2]->GetComponent<engine::Button>()->onClick.Invoke();
    Step();
    const std::string chosen = LocalizationManager::Instance()->activeLanguageKey;
    ASSERT_NE(chosen, "English");
    // The menu is closed and opened again so that the marks are checked on a fresh opening, and
    // the old pointer is replaced by the new one.
    PopUpManager::Instance()->CloseAllPopUps();
    Step(2);
    menu = OpenLanguageMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(marked(menu), std::vector<std::string>{chosen});
}

TEST_F(LanguageMenuTest, EveryOfferedLanguageStartsAndOpensItsSettingsWithoutAnError) {
    engine::ImageCodec::Install(std::make_shared<engine::BlankImageCodec>());  // finds the files, draws nothing
    std::vector<std::string> offered;
    // The names are copied out first because each round relaunches the game and fetches the
    // manager again.
    for (const Language& language : LocalizationManager::Instance()->languageList) offered.push_back(language.Name);
    ASSERT_EQ(offered.size(), 8u);
    for (const std::string& name : offered) {
        SCOPED_TRACE(name);
        engine::SecurePrefs::SetString("SelectedLanguage", name);
        // The choice has to be saved before the relaunch, as the new run reads it from the stored
        // preferences.
        engine::SecurePrefs::Save();
        Relaunch();
        // The count is taken after the relaunch and compared at the end of the round, so each
        // language answers only for errors logged while it starts and opens its menu.
        const int errorsBefore = log.Count(engine::LogLevel::Error);
        engine->LoadSceneNow("Loading");
        ASSERT_TRUE(StepUntil([&] { return engine->ActiveSceneName() == "CarSelection"; }));
        Step(2);
        EXPECT_EQ(LocalizationManager::Instance()->activeLanguageKey, name);
        auto* menu = OpenLanguageMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_NE(engine->FindObjectOfType<LanguageMainUI>()->flagImage->sprite, nullptr);
        for (auto* button : menu->gameObject()->GetComponentsInChildren<LanguageButtonUI>())
            EXPECT_NE(button->flagImage->sprite, nullptr) << button->gameObject()->name;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), errorsBefore)
            << (log.Entries().empty() ? "" : log.Entries().back().message);
    }
    engine::ImageCodec::Install(nullptr);
}

}  // namespace
