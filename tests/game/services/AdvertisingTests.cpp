// Interstitials and rewarded videos end to end over the house network: its cards, their countdowns,
// the pacing between interstitials, and what a failed or empty network answers.
#include "engine/core/Time.h"
#include "game/startup/GameSetup.h"
#include "tests/game/services/AdvertisingTest.h"

using namespace velmora;
using velmora_test::AdvertisingTest;

namespace {

TEST_F(AdvertisingTest, AdsLoadAfterStartWithTheConfiguredIdsAndConsentValues) {
    // Steps 10.1 s, just past the point where the first loads answer, so both ads are ready
    // without further waiting.
    StartAds();
    EXPECT_EQ(ads->initializeCount, 1);
    ASSERT_NE(ads->interstitial, nullptr);
    EXPECT_TRUE(ads->IsRewardedVideoAvailable());
    EXPECT_EQ(ads->interstitial->ResponseInfo(), "house network, interstitial unit 'house-interstitial'");
    EXPECT_TRUE(log.Contains("Interstitial ad loaded with response : house network", engine::LogLevel::Info));
    EXPECT_TRUE(log.Contains("Rewarded ad loaded with response : house network", engine::LogLevel::Info));
    EXPECT_EQ(network->MediationConsent(),
              (std::map<std::string, bool>{{"gdpr.consent", true}, {"privacy.consent", true}, {"user.nonbehavioral", false}}));
    EXPECT_EQ(Card(), nullptr) << "nothing shows by itself";
}

TEST_F(AdvertisingTest, AnInterstitialCardClosesOnlyAfterItsCountdownAndIsReplaced) {
    StartAds();
    int finished = 0;
    ads->ShowInterstitialAd([&] { ++finished; });
    ASSERT_NE(Card(), nullptr);
    EXPECT_TRUE(ads->isInterstitialShowed);
    EXPECT_EQ(recorder->Count("InterstitialAd_Show"), 1);
    EXPECT_EQ(Card()->countdownLabel->text, "You can close this in 5 s");

    // The tap lands where the button would be, so this proves that a hidden button takes no input.
    TapClose();
    EXPECT_NE(Card(), nullptr) << "too early: the close button is not there yet";
    engine::Time::SetTimeScale(0);  // the card counts in real time, paused game or not
    StepSeconds(5);
    EXPECT_TRUE(Card()->CanClose());
    TapClose();
    EXPECT_EQ(Card(), nullptr);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(ads->isInterstitialShowed);
    EXPECT_EQ(ads->interstitial, nullptr);
    // One second until the reload starts, two for the network to answer and a small margin. The
    // time scale is still 0, so this wait also runs in real time.
    StepSeconds(1 + 2 + 0.1);
    ASSERT_NE(ads->interstitial, nullptr) << "reloaded a second after closing";
    EXPECT_TRUE(ads->interstitial->CanShowAd());
}

TEST_F(AdvertisingTest, EndlessRunsEndingThirtySecondsApartShowOneInterstitialASixtyFirstSecondMayShowAnother) {
    StartAds();
    EXPECT_TRUE(game->TryShowInterstitialAd());
    EXPECT_NE(Card(), nullptr);
    // The card's countdown lasts 5 s, and closing it sooner would have no effect.
    StepSeconds(5);
    TapClose();
    // Moves the platform's clock without stepping the engine, so the pacing between interstitials
    // passes while no card or load advances.
    platform->Advance(std::chrono::seconds(30));
    EXPECT_FALSE(game->TryShowInterstitialAd());
    // Gives the interstitial closed above time to be replaced, which takes 3 s. Without it the
    // later call could lack an ad to show, whatever the pacing allows.
    StepSeconds(5);
    EXPECT_EQ(Card(), nullptr);
    // Together with the 30 s above this makes 61 s, past the one-minute pause.
    platform->Advance(std::chrono::seconds(31));
    EXPECT_TRUE(game->TryShowInterstitialAd());
    EXPECT_NE(Card(), nullptr);
    EXPECT_EQ(recorder->Count("InterstitialAd_Show"), 2);
}

TEST_F(AdvertisingTest, AVideoWatchedToTheEndPaysOnceAndDelaysTheNextInterstitial) {
    StartAds();
    std::vector<bool> answers;
    ads->ShowRewardedVideoAd([&](bool earned) { answers.push_back(earned); });
    ASSERT_NE(Card(), nullptr);
    EXPECT_EQ(recorder->Count("RewardedVideoAd_Show"), 1);
    EXPECT_FALSE(ads->IsRewardedVideoAvailable()) << "the shown video cannot be shown again";
    // The reward falls at 15 s. At 14.9 s nothing is paid yet and the label rounds the remaining
    // 0.1 s up to 1; the next 0.2 s crosses the mark.
    StepSeconds(14.9);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Card()->countdownLabel->text, "Reward in 1 s");
    StepSeconds(0.2);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(ads->isRewardedVideoCompleted);
    // No interstitial has been shown in this test, so the refusal can come only from the reward
    // having started the pause. It still holds 59 s later.
    EXPECT_FALSE(game->TryShowInterstitialAd()) << "a full pause follows the reward";
    platform->Advance(std::chrono::seconds(59));
    EXPECT_FALSE(game->TryShowInterstitialAd());

    TapClose();
    EXPECT_EQ(Card(), nullptr);
    EXPECT_EQ(answers.size(), 1u) << "closing after the reward pays nothing more";
    // The next video takes 5 s of waiting and 2 s of loading, 7 s in all. At about 6.9 s it must
    // be missing and at 7.1 s present. The frames TapClose steps after its tap use up part of that
    // 0.1 s margin.
    StepSeconds(4.9 + 2);
    EXPECT_FALSE(ads->IsRewardedVideoAvailable());
    StepSeconds(0.2);
    EXPECT_TRUE(ads->IsRewardedVideoAvailable()) << "a new video 5 s after closing (and its load)";
}

TEST_F(AdvertisingTest, AVideoClosedEarlyPaysNothing) {
    StartAds();
    int answers = 0;
    ads->ShowRewardedVideoAd([&](bool) { ++answers; });
    // Ten of the fifteen seconds: unlike the interstitial's, this card can be closed before its
    // countdown ends.
    StepSeconds(10);
    TapClose();
    EXPECT_EQ(Card(), nullptr);
    // Runs well past the moment the reward would have come. The counter rises on either answer, so
    // 0 means the callback was not called at all, not even with false.
    StepSeconds(20);
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(game->TryShowInterstitialAd()) << "no reward, no delay";
}

// One way for the network to have no ads: the name becomes part of the test's name, and the error
// is the text expected at the end of both log messages.
struct EmptyNetwork {
    const char* name;
    AdFill fill;
    const char* error;
};

// GoogleTest finds this by argument-dependent lookup when it prints the parameter; without it a
// failure would show the struct as raw bytes.
void PrintTo(const EmptyNetwork& n, std::ostream* out) { *out << n.name; }

class EmptyNetworkTest : public AdvertisingTest, public ::testing::WithParamInterface<EmptyNetwork> {};

TEST_P(EmptyNetworkTest, ShowsAnswerAtOnceAndTheLoadErrorIsLogged) {
    // Has to precede StartAds, which makes a network with the shipped settings when none has been
    // chosen.
    UseNetwork(GetParam().fill);
    StartAds();
    EXPECT_TRUE(log.Contains(std::string("interstitial ad failed to load an ad with error : ") + GetParam().error,
                             engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains(std::string("Rewarded ad failed to load an ad with error : ") + GetParam().error,
                             engine::LogLevel::Error));
    EXPECT_FALSE(ads->IsRewardedVideoAvailable());
    std::vector<bool> answers;
    ads->ShowRewardedVideoAd([&](bool earned) { answers.push_back(earned); });
    // Checked before any step: the refusal arrives inside the call itself, so a caller is not left
    // waiting for a video that will not come.
    EXPECT_EQ(answers, std::vector<bool>{false});
    int finished = 0;
    ads->ShowInterstitialAd([&] { ++finished; });
    EXPECT_EQ(finished, 1);
    Step();
    EXPECT_EQ(Card(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Fills, EmptyNetworkTest,
                         ::testing::Values(EmptyNetwork{"NoFill", AdFill::NoFill, HouseAdNetwork::kNoFillError},
                                           EmptyNetwork{"FailToLoad", AdFill::FailToLoad, HouseAdNetwork::kFailedError}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdvertisingTest, AFillChosenOnTheCommandLineWinsOverTheSetting) {
    UseNetwork(AdFill::NoFill);
    StartAds();
    // Confirms that the settings ask for the opposite; otherwise the next check would pass without
    // the override.
    EXPECT_EQ(game->firebaseSettings.Services.HouseAdFill, AdFill::Fill);
    EXPECT_EQ(network->fill(), AdFill::NoFill);
}

TEST_F(AdvertisingTest, AMissingUnitIdIsALoadErrorNeverABuiltInId) {
    StartAds();
    // Cleared after the start, because the settings are read there. Initialize then loads again
    // with the empty id, and 2.1 s covers the network's 2 s answer.
    game->firebaseSettings.Services.AdmobRewardedVideoId.clear();
    ads->Initialize();
    StepSeconds(2.1);
    EXPECT_TRUE(log.Contains(std::string("Rewarded ad failed to load an ad with error : ") + HouseAdNetwork::kNoUnitError,
                             engine::LogLevel::Error));
    // The first start had a video ready, so this also shows that the earlier one is not kept.
    EXPECT_FALSE(ads->IsRewardedVideoAvailable());
    EXPECT_NE(ads->interstitial, nullptr);
}

TEST_F(AdvertisingTest, AVideoAskedForBeforeTheFirstLoadAnswersFalseAtOnce) {
    StartAds();
    Relaunch();  // the next run, whose network has not started yet
    std::vector<bool> answers;
    // Fetched anew, because the fixture's ads pointer was set by StartAds in the run before.
    AdmobManager::Instance()->ShowRewardedVideoAd([&](bool earned) { answers.push_back(earned); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    Step();
    EXPECT_EQ(Card(), nullptr);
}

}  // namespace

namespace {

TEST_F(AdvertisingTest, AnInterstitialThatCannotShowStillEndsForItsCaller) {
    // Built by hand because UseNetwork passes on just the fill. The ad itself loads; it is the
    // card's template that cannot be found, so the failure comes at showing.
    network = std::make_shared<HouseAdNetwork>(HouseAdNetwork::Options{.cardTemplate = "Prefabs/NoSuchCard"});
    Platform::SetAds(network);
    StartAds();
    int finished = 0;
    ads->ShowInterstitialAd([&] { ++finished; });
    // The callback runs and the flag is down again, so a failed show neither holds up the caller
    // nor leaves the game believing that an ad is open.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(ads->isInterstitialShowed);
    EXPECT_TRUE(log.Contains("cannot be shown", engine::LogLevel::Error));
}

}  // namespace

namespace {

TEST_F(AdvertisingTest, TheCommandLinesFillIsOneOfTheSettingsNames) {
    EXPECT_FALSE(ChooseAdFill("none"));
    EXPECT_TRUE(log.Contains("'none' is not an ad fill", engine::LogLevel::Error));
    ASSERT_TRUE(ChooseAdFill("FailToLoad"));
    auto* house = dynamic_cast<HouseAdNetwork*>(&Platform::Ads());
    ASSERT_NE(house, nullptr);
    // The settings ask for Fill here, after the choice was made, and the chosen FailToLoad must
    // survive that.
    house->Initialize({.appId = "house-app", .houseFill = AdFill::Fill});
    EXPECT_EQ(house->fill(), AdFill::FailToLoad);
}

}  // namespace
