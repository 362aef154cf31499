// The small pop-ups of the garage as a player uses them: the rating prompt and its button, the nickname
// before the leaderboard, the hidden bonus, and the settings' pages, with every address going to the
// platform's opener as the settings configure it.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/LevelData.h"
#include "game/core/popups/PopUpManager.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/core/tweens/TweenHelper.h"
#include "game/level/LevelManager.h"
#include "game/platform/AddressOpener.h"
#include "game/services/PlayFabManager.h"
#include "game/ui/SettingsPopUp.h"
#include "game/ui/results/RatePrompt.h"
#include "game/ui/social/ChangeNamePopUp.h"
#include "game/ui/social/CrossPromotionPopUp.h"
#include "game/ui/social/EasterEggPopUp.h"
#include "game/ui/social/LeaderboardButtonUI.h"
#include "game/ui/social/LeaderboardPopUp.h"
#include "game/ui/social/RateButtonUI.h"
#include "game/ui/social/RateUsPopUp.h"
#include "game/ui/social/UpdateRequiredPopUp.h"
#include "tests/game/garage/GarageSceneTest.h"

#include <gtest/gtest.h>

namespace velmora_test {
namespace {

using namespace velmora;

// The space, the semicolon and the rest of the tail belong to the value. The tests compare the
// opener's record with this exact string, so cutting, quoting or re-encoding it on the way to the
// opener makes them fail.
constexpr const char* kStorePage = "https://store.example.com/velmora?id=x; rm -rf /";
constexpr const char* kFeedback = "feedback@example.com";
constexpr const char* kPrivacy = "https://www.example.com/privacy";

class SocialPopUpTest : public GarageSceneTest {
protected:
    // The recording opener is installed before the garage opens, so addresses opened by the
    // widgets land in opener->opened. The links are written while the garage is being set up.
    // Tests that need other values change GameManager's firebaseSettings afterwards, before they
    // create the pop-up concerned.
    void SetUp() override {
        Platform::SetAddresses(opener);
        OpenGarage([](FirebaseSettings& s) {
            s.Links.StorePageUrl = kStorePage;
            s.Links.FeedbackEmail = kFeedback;
            s.Links.PrivacyPolicyUrl = kPrivacy;
            s.EnableFeatureInfo.EnableLeaderboard = true;
        });
    }

    // A button of the garage's canvas carrying the widget T, as the scenes place them.
    template <class T> engine::Ref<T> PlaceButton(const char* name) {
        // The engine button is added before T, and one frame passes before the widget is handed
        // back. The result is a Ref and not a plain pointer because a widget may be gone after
        // that frame: with the leaderboard switched off, the Ref tests false.
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform().SetParent(&engine->Find("Canvas")->transform(), false);
        go->AddComponent<engine::Button>();
        engine::Ref<T> widget(go->AddComponent<T>());
        Step();
        return widget;
    }
    // Two frames pass before the search, so a pop-up requested by the previous click has time to
    // appear. Null means either that none was found or that the one found is not open, so one
    // ASSERT_NE covers both.
    template <class T> T* Shown() {
        Step(2);
        T* popUp = engine->FindObjectOfType<T>();
        return popUp && popUp->IsOpen() ? popUp : nullptr;
    }
    // The index counts from zero, while the cases below name stars from one: star 4 is index 3.
    static bool Lit(RateUsPopUp* rate, int star) { return rate->starList[size_t(star)]->activeSelf(); }

    // The fixture keeps its own share of the opener so that the tests can read and clear the
    // record after handing it to the platform. As a member initialiser it runs before SetUp, which
    // needs it.
    std::shared_ptr<RecordingAddressOpener> opener = std::make_shared<RecordingAddressOpener>();
};

// The order of the cases matters. Four stars leave the prompt willing to ask again, so the
// five-star round can follow in the same garage. The other way round, the button would stay hidden
// after the first case and the four-star expectations could not hold.
TEST_F(SocialPopUpTest, FiveStarsOpenTheStorePageAndEndTheAskingFourStarsAskForFeedbackAndKeepIt) {
    LevelManager* levels = LevelManager::Instance();
    ASSERT_TRUE(StepUntil([&] { return levels->IsReady(); }));
    GameManager::Instance()->firebaseSettings.RateUsInfo = {0, false};
    struct Case {
        int star;
        std::string opened;
        bool asksAgain;
    };
    for (const Case& c : {Case{4, std::string("mailto:") + kFeedback + "?subject=Velmora Feedback", true},
                          Case{5, kStorePage, false}}) {
        SCOPED_TRACE(c.star);
        // The record is emptied for each round because the check below compares the whole list
        // with a single address.
        opener->opened.clear();
        engine::Ref<RateButtonUI> rateButton = PlaceButton<RateButtonUI>("RateButton");
        Click(rateButton->GetComponent<engine::Button>());
        EXPECT_FALSE(rateButton->gameObject()->activeSelf()) << "pressed, the button goes";
        EXPECT_EQ(recorder->Find("RateUs_Opened")->parameters.at("RateSource").ToString(), "RateButton");
        auto* rate = Shown<RateUsPopUp>();
        ASSERT_NE(rate, nullptr);
        EXPECT_FALSE(rate->rateButton->interactable) << "nothing to submit before a star";

        // Choosing star 4 presses index 3 and must light indices 0 to 3 while index 4 stays dark.
        // Choosing star 5 lights them all.
        Click(rate->starButtons[size_t(c.star - 1)].Get());
        for (int i = 0; i < 5; ++i) EXPECT_EQ(Lit(rate, i), i < c.star);
        ASSERT_TRUE(rate->rateButton->interactable);
        Click(rate->rateButton.Get());
        EXPECT_FALSE(rate->IsOpen());
        EXPECT_EQ(opener->opened, std::vector<std::string>{c.opened}) << "the configured address, whole";

        // Each round adds a play to level 1 before asking. The five-star round therefore gets its
        // refusal with more plays behind it than the four-star round had when it was allowed to
        // ask.
        levels->GetLevelScoreData(1).playCount += 1;
        EXPECT_EQ(RatePrompt::CheckRateUsPeriod(false), c.asksAgain);
        // Activating the object lets the widget decide again whether it should show. No frame
        // passes before the check, so a rated button has to switch itself off within this very
        // call.
        rateButton->gameObject()->SetActive(true);
        EXPECT_EQ(rateButton->gameObject()->activeSelf(), c.asksAgain) << "the button comes back only unrated";
    }
    // This is read after the five-star round, the last one, and ties the rating to the running
    // version.
    EXPECT_EQ(Common()->lastRatedVersion, platform->ApplicationVersion());
}

TEST_F(SocialPopUpTest, TheStarsWaveOnceAndSubmittingWithoutAStarKeepsThePromptOpenWithItsMessage) {
    // The pop-up is created directly, without the garage button, and no star is pressed in this
    // test.
    PopUpManager::Instance()->CreatePoolablePopUp(VelmoraPrefabConstants::POPUP_RATE_2);
    auto* rate = Shown<RateUsPopUp>();
    ASSERT_NE(rate, nullptr);
    ASSERT_EQ(rate->starList.size(), 5u);
    EXPECT_TRUE(StepUntil([&] { return Lit(rate, 4); }, 1)) << "lit one by one up to the last";
    EXPECT_TRUE(StepUntil([&] { return !Lit(rate, 0); }, 1)) << "then out again back to the first";
    // The first star is the last to go dark, so its going out marks the end of the wave. The extra
    // second leaves time for an unwanted second wave to begin.
    StepSeconds(1);
    EXPECT_FALSE(Lit(rate, 0)) << "once";

    // The handler is called directly because the submit button is not interactable until a star is
    // chosen.
    rate->RateButtonClicked();
    EXPECT_TRUE(rate->IsOpen());
    // The attempt is recorded even though it is turned down, with "0" standing for no star.
    EXPECT_EQ(recorder->Find("RatePopUp_Rate")->parameters.at("Star").ToString(), "0");
    // The message is recognised by the number of live tweens, not by its words, so exactly one may
    // be alive here.
    EXPECT_EQ(TweenHelper::AliveCount(), 1) << "Select star before submit";
    EXPECT_TRUE(StepUntil([&] { return Lit(rate, 4); }, 1)) << "the wave starts again";
    EXPECT_TRUE(opener->opened.empty());
}

TEST_F(SocialPopUpTest, ANicknameNeedsSixCharactersBeforeItGoesToTheBackend) {
    engine::Ref<LeaderboardButtonUI> board = PlaceButton<LeaderboardButtonUI>("LeaderboardButton");
    ASSERT_TRUE(board);
    Click(board->GetComponent<engine::Button>());
    auto* name = Shown<ChangeNamePopUp>();
    ASSERT_NE(name, nullptr) << "no name chosen yet: the nickname comes first";
    EXPECT_FALSE(name->inputField->text().empty()) << "a made-up nickname to start from";

    struct Case {
        const char* name;
        bool reachesBackend;
    };
    // The length is counted in characters, not bytes. "Ğğüşö" has five letters but ten bytes in
    // UTF-8 and must still be turned down, while "Ğğüşöç" with six letters passes just as "Abcdef"
    // does. The empty name takes the same path as the short ones.
    for (const Case& c : {Case{"Abcde", false}, Case{"Ğğüşö", false}, Case{"", false}, Case{"Abcdef", true},
                          Case{"Ğğüşöç", true}}) {
        SCOPED_TRACE(c.name);
        // Clearing the events makes the counts of 0 and 1 below belong to this case alone.
        recorder->events.clear();
        name->inputField->SetText(c.name);
        Click(name->confirmButton.Get());
        EXPECT_EQ(recorder->Count("ChangeNamePopUp_WrongName"), c.reachesBackend ? 0 : 1);
        // The backend is offline and refuses every name: the pop-up stays, ready for another try.
        EXPECT_EQ(recorder->Count("ChangeNamePopUp_AlreadyTaken"), c.reachesBackend ? 1 : 0);
        EXPECT_TRUE(name->IsOpen());
        // The same pop-up serves every case, so both outcomes must leave it open with its buttons
        // usable, or the next round could not press confirm.
        EXPECT_TRUE(name->confirmButton->interactable && name->cancelButton->interactable);
    }
    // Neither a short name nor a refused one may mark the nickname as chosen.
    EXPECT_FALSE(Common()->isPlayerNameChanged);
}

TEST_F(SocialPopUpTest, AChosenNameLeadsStraightToTheLeaderboardAndOffTheButtonIsGone) {
    // The flag and the name are set before the pop-up is created, since its field must already
    // hold this name when it is first read.
    Common()->isPlayerNameChanged = true;
    PlayFabManager::Instance()->playerName = "RoadRunner";
    PopUpManager::Instance()->CreatePoolablePopUp(VelmoraPrefabConstants::POPUP_CHANGE_NAME);
    auto* name = Shown<ChangeNamePopUp>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->inputField->text(), "RoadRunner");
    Click(name->confirmButton.Get());
    EXPECT_FALSE(name->IsOpen()) << "an unchanged name needs no backend";
    auto* board = Shown<LeaderboardPopUp>();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->isReady);

    // The switch is turned off before the button is placed, and the widget then removes itself
    // within the frame that PlaceButton steps. That is why the returned Ref is empty.
    GameManager::Instance()->firebaseSettings.EnableFeatureInfo.EnableLeaderboard = false;
    EXPECT_FALSE(PlaceButton<LeaderboardButtonUI>("LeaderboardButton")) << "switched off, no button";
}

TEST_F(SocialPopUpTest, TheHiddenBonusPaysAThousandCoinsOnceEvenPressedTwice) {
    InventoryManager* inventory = InventoryManager::Instance();
    // Taking away everything above 100 gives a known balance to add the reward to: from 250 coins
    // it would take 150.
    inventory->DecreaseInventoryItem(InventoryItemType::Coin, inventory->GetInventoryItem(InventoryItemType::Coin) - 100);
    PopUpManager::Instance()->CreatePopUp(VelmoraPrefabConstants::POPUP_EASTER_EGG);
    auto* egg = Shown<EasterEggPopUp>();
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(recorder->Find("EasterEggPopUp_Start")->parameters.at("ActiveCar").ToString(),
              std::to_string(engine->FindObjectOfType<CarSelectionController>()->activeCarInfo.activeCarId));
    // The button is fetched once, so the second press does not have to go through egg after the
    // first has begun to close it.
    engine::Button* ok = egg->okButton.Get();
    Click(ok);
    Click(ok);
    Step(2);
    EXPECT_EQ(inventory->GetInventoryItem(InventoryItemType::Coin), 100 + EasterEggPopUp::kRewardCoins);
    EXPECT_EQ(recorder->Count("EasterEggPopUp_Ok"), 1);
    EXPECT_EQ(engine->FindObjectOfType<EasterEggPopUp>(), nullptr) << "closed";
}

TEST_F(SocialPopUpTest, TheSettingsOpenTheConfiguredPagesAndTheRatingPrompt) {
    // The address is emptied before the settings are opened, so the social button has nothing to
    // hand to the opener.
    GameManager::Instance()->firebaseSettings.Links.SocialPageUrl.clear();
    PopUpManager::Instance()->CreatePoolablePopUp(VelmoraPrefabConstants::POPUP_SETTINGS);
    auto* settings = Shown<SettingsPopUp>();
    ASSERT_NE(settings, nullptr);
    Click(settings->privacyPolicyButton.Get());
    EXPECT_EQ(opener->opened, std::vector<std::string>{kPrivacy});
    EXPECT_EQ(recorder->Count("Settings_PrivacyPolicy"), 1);
    Click(settings->socialPageButton.Get());
    // The record was not cleared after the privacy page, so a size of 1 means that the second
    // press added nothing.
    EXPECT_EQ(opener->opened.size(), 1u) << "no social page configured: nothing to open";
    EXPECT_TRUE(log.Contains("no address is configured", engine::LogLevel::Error));
    Click(settings->rateButton.Get());
    EXPECT_NE(Shown<RateUsPopUp>(), nullptr) << "over the settings, with the game stopped";
    EXPECT_TRUE(settings->IsOpen());
}

TEST_F(SocialPopUpTest, TheUpdateAndThePromotedGameOpenTheirConfiguredStorePages) {
    GameManager::Instance()->firebaseSettings.CrossPromotionInfo =
        CrossPromotionInfo{"Other", "", "Sprites/UI/Promotion", "https://store.example.com/other"};
    PopUpManager::Instance()->CreatePoolablePopUp(VelmoraPrefabConstants::POPUP_CROSS_PROMOTION);
    auto* promotion = Shown<CrossPromotionPopUp>();
    ASSERT_NE(promotion, nullptr);
    // The flag is already set by showing the pop-up, before download is pressed.
    EXPECT_TRUE(Common()->isCrossPromotionShowed) << "shown once";
    EXPECT_EQ(promotion->title->text, "Other");
    Click(promotion->downloadButton.Get());
    EXPECT_EQ(opener->opened, std::vector<std::string>{"https://store.example.com/other"});

    opener->opened.clear();
    // The minimum is put above the running version, so the check that follows brings up the update
    // pop-up. Its button opens StorePageUrl from SetUp, not the promoted game's address.
    GameManager::Instance()->firebaseSettings.MinVersionInfo.Android = "9.0";
    GameManager::Instance()->CheckIsUpdateRequired();
    auto* update = Shown<UpdateRequiredPopUp>();
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(recorder->Count("UpdateRequired_Start"), 1);
    Click(update->okButton.Get());
    EXPECT_EQ(opener->opened, std::vector<std::string>{kStorePage});
    EXPECT_FALSE(update->IsOpen());
}

}  // namespace
}  // namespace velmora_test
