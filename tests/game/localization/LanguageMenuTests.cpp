// The language menu walked through the real settings pop-up after a real start-up.
#include "engine/ui/Button.h"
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
        engine->LoadSceneNow("Loading");
        EXPECT_TRUE(StepUntil([&] { return engine->ActiveSceneName() == "CarSelection"; }));
        Step(2);
    }
    engine::Text* Title() {
        return engine->Find("Canvas")->transform().Find("Title")->gameObject()->GetComponent<engine::Text>();
    }
};

TEST_F(LanguageMenuTest, PickingAFlagSwitchesEveryLabelAndClosesTheMenu) {
    EXPECT_EQ(Title()->text, "GARAGE");
    PopUpManager::Instance()->CreatePoolablePopUp("PopUps/SettingsPopUp");
    Step(2);
    auto* languageButton = engine->FindObjectOfType<LanguageMainUI>()->button.Get();
    ASSERT_NE(languageButton, nullptr);
    languageButton->onClick.Invoke();
    Step(2);

    auto* popUp = engine->FindObjectOfType<LanguageChangePopUp>();
    ASSERT_NE(popUp, nullptr);
    auto buttons = popUp->gameObject()->GetComponentsInChildren<LanguageButtonUI>();
    ASSERT_EQ(buttons.size(), 8u);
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
    ASSERT_TRUE(StepUntil([&] { return engine->ActiveSceneName() == "CarSelection"; }));
    Step(2);
    EXPECT_EQ(Title()->text, "GARAJ") << "the choice is kept";
}

}  // namespace
