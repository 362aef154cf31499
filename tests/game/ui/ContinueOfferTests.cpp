// The continue offer of a level drive over the house ad network: its countdown, the video it plays, the
// revive with the ready-set-go ribbon, and the one revive a drive gets.
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "game/core/localization/LocalizedUI.h"
#include "engine/ui/Text.h"
#include "game/platform/Platform.h"
#include "game/platform/ads/HouseAdNetwork.h"
#include "game/services/AdmobManager.h"
#include "game/ui/ResumeRibbonUI.h"
#include "game/ui/WatchAndContinuePopUp.h"
#include "tests/game/level/LevelSceneTest.h"

#include <gtest/gtest.h>

namespace velmora_test {
namespace {

using namespace velmora;
using T = GameTargetType;

class ContinueOfferTest : public LevelSceneTest {
protected:
    void SetUp() override {
        // Sets the ad network before the managers start, so that they find this one. With a load
        // time of 0 a video is ready after the two frames below.
        Platform::SetAds(std::make_shared<HouseAdNetwork>(HouseAdNetwork::Options{.loadSeconds = 0}));
        StartLevelManagers();
        AdmobManager* ads = AdmobManager::Instance();
        // The helper is put in place before Initialize, which may need it.
        ads->admobHelper = std::make_shared<AdmobHelper>();
        ads->Initialize();
        Step(2);
        ASSERT_TRUE(ads->IsRewardedVideoAvailable());
        // A reference, so the writes reach the live settings. Zero for both limits keeps a drive
        // that has barely begun from being refused the offer.
        WatchForRewardInfo& rule = GameManager::Instance()->firebaseSettings.WatchForReward;
        rule.Distance = 0;
        rule.Percentage = 0;
        OpenLevel(Level(4, {}));
        // The starting ribbon holds the car, so the tests crash it only after the ribbon has
        // finished; no ribbon at all counts as finished.
        ASSERT_TRUE(StepUntil([] { return !Ribbon() || !Ribbon()->IsRunning(); }, 4));
        StepSeconds(1);
    }
    // Null stands for closed as well as for absent, because the object of a closed pop-up may
    // still be found.
    static WatchAndContinuePopUp* Offer() {
        auto* offer = engine::Engine::Current().FindObjectOfType<WatchAndContinuePopUp>();
        return offer && offer->IsOpen() ? offer : nullptr;
    }
    static ResumeRibbonUI* Ribbon() { return engine::Engine::Current().FindObjectOfType<ResumeRibbonUI>(); }
    // The video's answer as the advertising manager gives it once the reward is earned.
    void CrashAndWatch() {
        Car()->AskWatchAndContinue(false);
        Step();
        // An ASSERT in a helper returns from the helper only; the test that called it goes on.
        ASSERT_NE(Offer(), nullptr);
        Offer()->ContinueButtonClicked();
        Step();
        ASSERT_TRUE(AdmobManager::Instance()->IsRewardedVideoPending());
        Offer()->ReturnToGame(true);
        Step(2);
    }
};

TEST_F(ContinueOfferTest, TheCountdownRunsFiveToOneInItsColoursAndGivesUpAfterThreeAndThreeQuarterSeconds) {
    Car()->AskWatchAndContinue(false);
    Step();
    WatchAndContinuePopUp* offer = Offer();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(Car()->carRigidbody->bodyType, engine::RigidbodyType2D::Static) << "frozen";
    const std::vector<std::pair<int, engine::Color>> expected = {
        {5, {0, 1, 0, 1}}, {4, {0.5f, 1, 0, 1}}, {3, {1, 0.92f, 0.016f, 1}}, {2, {1, 0.5f, 0, 1}}, {1, {1, 0, 0, 1}}};
    for (auto [number, color] : expected) {
        EXPECT_EQ(offer->counterText->text, std::to_string(number));
        EXPECT_EQ(offer->counterText->color, color) << number;
        // Five numbers at 0.75 s each make 3.75 s; the extra 0.1 s after the loop steps past that
        // boundary.
        StepSeconds(0.75);
    }
    StepSeconds(0.1);
    EXPECT_EQ(Offer(), nullptr) << "given up 3.75 s after it opened";
    EXPECT_EQ(recorder->Count("WatchAndEarnPopUp_Countdown"), 1);
    ASSERT_TRUE(WaitForResult());
    EXPECT_FALSE(Targets()->lastResult->isSucceed);
}

TEST_F(ContinueOfferTest, PressingContinueTwiceShowsOneVideo) {
    Car()->AskWatchAndContinue(false);
    Step();
    ASSERT_NE(Offer(), nullptr);
    Offer()->ContinueButtonClicked();
    // Pressed again with no frame between, so the first press has to block the second by itself.
    Offer()->ContinueButtonClicked();
    Step();
    EXPECT_EQ(recorder->Count("RewardedVideoAd_Show"), 1);
    EXPECT_EQ(recorder->Count("WatchAndEarnPopUp_Continue"), 1);
    // Longer than the whole 3.75 s countdown, so an offer still open shows that the count has
    // stopped.
    StepSeconds(5);
    EXPECT_NE(Offer(), nullptr) << "the countdown stopped for the video";
}

TEST_F(ContinueOfferTest, AVideoClosedEarlyEndsTheDrive) {
    Car()->AskWatchAndContinue(false);
    Step();
    Offer()->ContinueButtonClicked();
    StepSeconds(3);
    AdmobManager::Instance()->rewardedVideoCallback = nullptr;  // what closing the video leaves behind
    // The pop-up is given frames to notice the missing callback, after which it closes and the
    // drive ends without a revive.
    Step(2);
    EXPECT_EQ(Offer(), nullptr);
    ASSERT_TRUE(WaitForResult());
    EXPECT_FALSE(Car()->isRevived);
}

// The rule that a drive is saved once: after the revive, the next crash ends the drive with no offer.
TEST_F(ContinueOfferTest, AWatchedVideoRevivesThroughTheRibbonOnceADrive) {
    CrashAndWatch();
    EXPECT_EQ(Offer(), nullptr);
    // Earning the reward is not yet the revive: the ribbon runs first, from step 3, and isRevived
    // is still false while it does.
    ASSERT_TRUE(StepUntil([] { return Ribbon()->IsRunning(); }, 2)) << "the ribbon holds the car";
    EXPECT_EQ(Ribbon()->ShownStep(), 3);
    EXPECT_EQ(Ribbon()->ribbonText->GetComponent<engine::Text>()->color, engine::Color(1, 0, 0, 1));
    EXPECT_FALSE(Car()->isRevived);
    ASSERT_TRUE(StepUntil([] { return Car()->isRevived; }, 3.2));
    EXPECT_FALSE(Ribbon()->grid->activeSelf());
    StepSeconds(1);
    EXPECT_TRUE(Car()->isActive);

    // The same call that opened the offer before; now that the car has been revived it leads
    // straight to the result.
    Car()->AskWatchAndContinue(false);
    Step();
    EXPECT_EQ(Offer(), nullptr) << "no second offer in one drive";
    ASSERT_TRUE(WaitForResult());
    EXPECT_FALSE(Targets()->lastResult->isSucceed);
    // Still the one video from CrashAndWatch.
    EXPECT_EQ(recorder->Count("RewardedVideoAd_Show"), 1);
}

TEST_F(ContinueOfferTest, TheRibbonStepsReadySetGoInTheirColours) {
    const std::vector<std::tuple<int, const char*, engine::Color>> steps = {
        {3, "ui.ribbon.resume.ready", {1, 0, 0, 1}},
        {2, "ui.ribbon.resume.set", {1, 0.92f, 0.016f, 1}},
        {1, "ui.ribbon.resume.go", {0, 1, 0, 1}}};
    for (auto [step, key, color] : steps) {
        // STREQ compares the characters; EXPECT_EQ would compare the two pointers.
        EXPECT_STREQ(ResumeRibbonUI::StepTextKey(step), key);
        EXPECT_EQ(ResumeRibbonUI::StepColor(step), color);
    }
    // A restart runs the same ribbon as a revive and holds the car in the same way.
    Rally()->RestartRally();
    Step();
    EXPECT_TRUE(Ribbon()->IsRunning());
    EXPECT_EQ(Car()->carRigidbody->bodyType, engine::RigidbodyType2D::Static) << "held";
    // All three steps fit in about 2.3 s, so one lasts no more than roughly 0.77 s.
    StepSeconds(2.3);
    EXPECT_FALSE(Ribbon()->IsRunning());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
}  // namespace velmora_test
