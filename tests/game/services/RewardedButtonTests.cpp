// The player's ways to a coin video: the free-coins and double-your-coins buttons and the watch-and-earn
// pop-up they open, played with a finger on the pop-up and on the house card.
#include "engine/ui/Text.h"
#include "game/core/popups/PopUpManager.h"
#include "game/ui/RewardedVideoButtonUI.h"
#include "game/ui/WatchAndEarnCoinsPopUp.h"
#include "tests/game/services/AdvertisingTest.h"

using namespace velmora;
using velmora_test::AdvertisingTest;

namespace {

// Plays the rewarded-video button from the click to the coins. A click opens the watch-and-earn
// offer, tapping Watch puts the house card over it, and the reward arrives once the video has run
// to its end. The button itself looks for a loaded video at intervals, so tests let about a second
// pass before they expect it to go live. Start the ads before making the button; coins are
// compared with the balance read just before the click.
class RewardedButtonTest : public AdvertisingTest {
protected:
    // The canvas is dereferenced straight away, so an object of that name must already exist. The
    // Button is added before the component under test, and the label is assigned before the
    // caller's first Step.
    RewardedVideoButtonUI* MakeButton() {
        auto* object = engine::GameObject::Create("CoinVideoButton");
        object->transform().SetParent(&engine->Find("Canvas")->transform(), false);
        object->AddComponent<engine::RectTransform>();
        object->AddComponent<engine::Button>();
        auto* label = engine::GameObject::Create("Reward");
        label->transform().SetParent(&object->transform(), false);
        auto* button = object->AddComponent<RewardedVideoButtonUI>();
        button->rewardLabel = label->AddComponent<engine::Text>();
        return button;
    }
    bool Interactable(RewardedVideoButtonUI* b) const { return b->GetComponent<engine::Button>()->interactable; }
    WatchAndEarnCoinsPopUp* Offer() const { return engine->FindObjectOfType<WatchAndEarnCoinsPopUp>(); }
    // Taps Watch on the open offer and watches the whole video.
    void WatchToTheEnd() {
        // An ASSERT in a helper returns from the helper alone, so the calling test goes on to its
        // own checks.
        ASSERT_NE(Offer(), nullptr);
        StepSeconds(1);  // the pop-up's opening
        TapOn(*Offer()->watchButton.Get());
        ASSERT_NE(Card(), nullptr);
        StepSeconds(15.1);
    }
};

TEST_F(RewardedButtonTest, ButtonsAreGreyedUntilAVideoLoadsAndLiveWithinASecondOfIt) {
    // With 0 no video is loaded on return: the button stays greyed through the next 9.9 seconds
    // and the video arrives within one more.
    StartAds(0);
    RewardedVideoButtonUI* button = MakeButton();
    Step();
    // An amount of 0 makes the label show the reward from the settings; the doubling test passes a
    // run's coins instead.
    button->RefreshUI(0);
    EXPECT_EQ(button->rewardLabel->text, "+" + std::to_string(game->firebaseSettings.VideoAdReward));
    const engine::Vector3 rest = button->transform().localPosition();
    StepSeconds(9.9);
    EXPECT_FALSE(Interactable(button));
    EXPECT_EQ(button->transform().localPosition(), rest) << "still while greyed";
    ASSERT_TRUE(StepUntil([] { return AdmobManager::Instance()->IsRewardedVideoAvailable(); }, 1));
    // The button checks about once a second, so it may lag behind the loaded video by that long;
    // 0.05 is margin for the frames.
    ASSERT_TRUE(StepUntil([&] { return Interactable(button); }, 1.05));
    EXPECT_TRUE(StepUntil([&] { return button->transform().localPosition() != rest; }, 0.4)) << "shaking while live";
    button->StopCheckRoutine();
    const engine::Vector3 stopped = button->transform().localPosition();
    StepSeconds(0.5);
    EXPECT_EQ(button->transform().localPosition(), stopped) << "still once stopped";
}

TEST_F(RewardedButtonTest, WithNoFillTheButtonsStayGreyed) {
    // Chosen before StartAds(), so that the ads start on the network that has nothing to offer.
    UseNetwork(AdFill::NoFill);
    StartAds();
    RewardedVideoButtonUI* button = MakeButton();
    Step();
    button->RefreshUI(0);
    StepSeconds(5);
    EXPECT_FALSE(Interactable(button));
}

TEST_F(RewardedButtonTest, FreeCoinsPayTheVideoRewardAfterTheWholeVideo) {
    StartAds();
    RewardedVideoButtonUI* button = MakeButton();
    Step();
    int before = Coins();
    button->RewardedVideoButtonClicked();
    const auto* click = recorder->Find("RewardedVideoAd_Clicked");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->parameters.at("ClickSource").ToString(), "FreeShop");
    WatchToTheEnd();
    EXPECT_EQ(recorder->Count("WatchAndEarnCoinsPopUp_Start"), 1);
    EXPECT_EQ(Coins(), before + game->firebaseSettings.VideoAdReward);
    EXPECT_EQ(recorder->Count("WatchAndEarnCoinsPopUp_Continue"), 1);
    Step(2);
    EXPECT_EQ(Offer(), nullptr) << "closed at the end of the frame the video paid";
}

TEST_F(RewardedButtonTest, AVideoClosedEarlyGivesNothingAndLeavesTheOfferOpen) {
    StartAds();
    RewardedVideoButtonUI* button = MakeButton();
    Step();
    int before = Coins();
    button->RewardedVideoButtonClicked();
    StepSeconds(1);
    TapOn(*Offer()->watchButton.Get());
    StepSeconds(6);
    // The same tap is made twice in this test. Here the card lies on top and takes it, so no close
    // is recorded; after TapClose() it reaches the offer and the count becomes 1.
    TapOn(*Offer()->closeButton.Get());
    EXPECT_EQ(recorder->Count("WatchAndEarnCoinsPopUp_Close"), 0) << "the card covers the offer";
    TapClose();
    EXPECT_EQ(Card(), nullptr);
    // Longer than a whole video, so a reward still under way from the abandoned one would have
    // been paid by now.
    StepSeconds(16);
    EXPECT_EQ(Coins(), before);
    ASSERT_NE(Offer(), nullptr);
    EXPECT_TRUE(Offer()->gameObject()->activeInHierarchy());
    TapOn(*Offer()->closeButton.Get());
    EXPECT_EQ(recorder->Count("WatchAndEarnCoinsPopUp_Close"), 1);
    Step(2);
    EXPECT_EQ(Offer(), nullptr);
}

TEST_F(RewardedButtonTest, DoubleYourCoinsAddsTheRunsCoinsAndBonusOnceThenStaysGreyed) {
    StartAds();
    RewardedVideoButtonUI* button = MakeButton();
    Step();
    // The amount is the run's 120 coins plus a bonus of 30, and exactly these 150 are added after
    // the video instead of the settings' reward.
    button->RefreshUI(120 + 30);
    StepSeconds(1.1);
    ASSERT_TRUE(Interactable(button));
    int before = Coins();
    button->DoubleYourCoinsClicked();
    EXPECT_EQ(recorder->Find("RewardedVideoAd_Clicked")->parameters.at("ClickSource").ToString(), "DoubleCoin");
    WatchToTheEnd();
    EXPECT_EQ(Coins(), before + 150);
    TapClose();
    StepSeconds(10);  // a new video has loaded meanwhile
    EXPECT_TRUE(AdmobManager::Instance()->IsRewardedVideoAvailable());
    EXPECT_FALSE(Interactable(button)) << "used for good";
    button->RefreshUI(500);
    StepSeconds(1.1);
    EXPECT_FALSE(Interactable(button)) << "a refresh does not bring it back";
    // Called directly, past the greyed button, to show that the handler itself refuses a second
    // use: no offer opens and the balance stays at 150 above the start.
    button->DoubleYourCoinsClicked();
    Step(2);
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_EQ(Coins(), before + 150);
}

TEST_F(RewardedButtonTest, WithRewardedVideosSwitchedOffTheButtonHidesItself) {
    // Overrides the helper's switch. It is installed before the button is made, because the button
    // hides itself on creation, before any frame is stepped.
    class NoVideos : public AdmobHelper {
        bool EnableRewardedVideo() const override { return false; }
    };
    StartAds(0);
    ads->admobHelper = std::make_shared<NoVideos>();
    RewardedVideoButtonUI* button = MakeButton();
    EXPECT_FALSE(button->gameObject()->activeSelf());
    button->RefreshUI(10);
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

}  // namespace
