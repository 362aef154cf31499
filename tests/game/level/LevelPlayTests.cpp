// A level attempt from set-up to its end: the finish line's coin and flip checks, the time limit, the
// success's slow motion, the stars and their panel, the restart in place, the help for a struggling player
// and a car falling off the world.
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/data/LevelData.h"
#include "game/core/data/ScoreData.h"
#include "game/garage/RagdollController.h"
#include "game/garage/RagdollGenerator.h"
#include "game/level/DriveHooks.h"
#include "game/level/GameFinishController.h"
#include "game/level/GameTargetWidget.h"
#include "game/ui/results/LevelCompletePopUp.h"
#include "game/level/LevelStarController.h"
#include "game/level/LevelStarPanelController.h"
#include "game/level/TimeLimitController.h"
#include "game/drawing/DrawLimitController.h"
#include "game/vehicle/CarFuelController.h"
#include "tests/game/level/LevelSceneTest.h"

#include <gtest/gtest.h>

#include <optional>

namespace velmora_test {
namespace {

using namespace velmora;
using T = GameTargetType;

// Plays whole attempts in the game scene by setting the coins, flips and fuel or by calling the
// triggers directly, then waits for the result. The targets decide success or failure and keep the
// last result, from which the tests read the reason, the stars and the coins. Small recording
// parts take the place of the target panel and the rock generator to show what they are told. The
// play counts must be set before a level opens, because the set-up chooses the help from them.
class LevelPlayTest : public LevelSceneTest {
protected:
    // The result pop-up of that kind while it is open (closed ones wait in the pool).
    template <class P> static P* Shown() {
        // Asked for the base type, it finds a success or a failure pop-up alike; null means none
        // is open.
        for (P* popUp : engine::Engine::Current().FindObjectsOfType<P>())
            if (popUp->IsOpen()) return popUp;
        return nullptr;
    }
    // Starts the managers only. Each test opens its level itself, as some must change the score
    // data first.
    void SetUp() override { StartLevelManagers(); }
};

// The target panel as the targets see it: what they told it, in order.
class RecordingTargetUI : public engine::Component, public IGameTargetUI {
public:
    void RefreshLevel() override { ++refreshed; }
    // Keeps every report in order, so a second that is skipped or told twice shows up in the list.
    void ReportTimer(int timeLeft) override { timer.push_back(timeLeft); }
    void ApplyDifficultySegmentForTarget(GameTargetType type, int target) override { applied.push_back({type, target}); }
    int refreshed = 0;
    std::vector<int> timer;
    std::vector<LevelTarget> applied;
};

// What the drive brings to the finish line, and the result it must get there.
struct FinishCase {
    std::vector<LevelTarget> targets;
    int coins, flips;
    std::optional<LevelFailReason> failure;  // none: a success
};

TEST_F(LevelPlayTest, TheFinishLineChecksTheCoinAndFlipTargets) {
    // Targets are minimums, so 10 coins of 10 are enough. Flips are checked before coins: with 3
    // coins of 5 and 1 flip of 2 both are short, and the reason given is Flip.
    const FinishCase cases[] = {
        {{{T::CollectCoins, 10}}, 9, 0, LevelFailReason::Coin},
        {{{T::CollectCoins, 10}}, 10, 0, std::nullopt},
        {{{T::CollectCoins, 5}, {T::Flip, 2}}, 7, 1, LevelFailReason::Flip},
        {{{T::CollectCoins, 5}, {T::Flip, 2}}, 3, 1, LevelFailReason::Flip},
        {{{T::CollectCoins, 5}, {T::Flip, 2}}, 3, 2, LevelFailReason::Coin},
        {{{T::CollectCoins, 5}, {T::Flip, 2}}, 5, 2, std::nullopt},
        {{{T::DrawLimit, 1}, {T::TimeLimit, 30}}, 0, 0, std::nullopt},  // limits play no part at the finish
    };
    for (const FinishCase& c : cases) {
        OpenLevel(Level(2, c.targets));
        // Set after the level opens and before the check, which judges the drive by these figures.
        SetDrive(c.coins, c.flips);
        Targets()->CheckResult();
        ASSERT_TRUE(WaitForResult());
        const LevelResult& result = *Targets()->lastResult;
        EXPECT_EQ(result.isSucceed, !c.failure) << c.coins << " coins, " << c.flips << " flips";
        if (c.failure) EXPECT_EQ(result.failReason, *c.failure) << c.coins << " coins, " << c.flips << " flips";
    }
    // Every finished attempt counts, won or lost: seven cases give seven plays.
    EXPECT_EQ(LevelManager::Instance()->GetLevelScoreData(2).playCount, int(std::size(cases)));
}

TEST_F(LevelPlayTest, TheFinishLineFiresOncePerAttempt) {
    OpenLevel(Level(1, {}));
    auto* finish = engine->FindObjectOfType<GameFinishController>();
    ASSERT_NE(finish, nullptr) << "the level terrain has a finish line";
    finish->OnTriggerEnter2D(CarBody());
    // A second touch in the same frame, as from another part of the car, must not end the attempt
    // again.
    finish->OnTriggerEnter2D(CarBody());
    ASSERT_TRUE(WaitForResult());
    EXPECT_TRUE(Targets()->lastResult->isSucceed);
    // Leaves time for a second result, if one were on its way, before the plays are counted.
    Step(10);
    EXPECT_EQ(LevelManager::Instance()->GetLevelScoreData(1).playCount, 1);
}

TEST_F(LevelPlayTest, AFiveSecondLimitCountsDownToZeroAndFailsOnTime) {
    OpenLevel(Level(3, {{T::TimeLimit, 5}}));
    auto* widget = engine::GameObject::Create("Widget")->AddComponent<RecordingTargetUI>();
    // Put in place before the timer starts again, or the first report could go to the old panel.
    Targets()->timeLimitController->gameTargetUI = widget;
    Targets()->timeLimitController->StartTimer(5);  // from now, with the widget in place
    ASSERT_TRUE(WaitForResult(7));
    // One report for each second that has passed: the starting 5 is not told, and the 0 comes with
    // the failure.
    EXPECT_EQ(widget->timer, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_FALSE(Targets()->lastResult->isSucceed);
    EXPECT_EQ(Targets()->lastResult->failReason, LevelFailReason::Time);
}

TEST_F(LevelPlayTest, ASuccessPlaysTwoRealSecondsInSlowMotionAndAFailureEndsAtOnce) {
    for (bool success : {true, false}) {
        OpenLevel(Level(2, {{T::CollectCoins, 3}}));
        // The target is 3 coins, so 3 succeed and 0 fail.
        SetDrive(success ? 3 : 0, 0);
        Targets()->CheckResult();
        Step();
        if (success) {
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
            StepSeconds(1.9);
            EXPECT_EQ(Shown<LevelResultPopUpBase>(), nullptr) << "no pop-up before two real seconds";
        }
        // After a success 1.9 seconds have gone by, so the pop-up must come at about 2 and no
        // later than 2.2. A failure has no slow motion and gets only 0.1 seconds.
        ASSERT_TRUE(StepUntil([&] { return Shown<LevelResultPopUpBase>() != nullptr; }, success ? 0.3 : 0.1));
        // Normal speed must be back when the pop-up shows, or the next attempt would start at half
        // speed.
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        EXPECT_EQ(Targets()->lastResult->isSucceed, success);
        EXPECT_EQ(Targets()->lastResult->coins, success ? 3 : 0);
    }
}

TEST_F(LevelPlayTest, StarsCountWithRisingSoundsAndLightThePanelInOrder) {
    OpenLevel(Level(1, {}));
    auto stars = engine->FindObjectsOfType<LevelStarController>();
    ASSERT_EQ(stars.size(), 3u) << "every level has three stars";
    auto* panel = engine->FindObjectOfType<LevelStarPanelController>();
    ASSERT_NE(panel, nullptr);
    panel->RefreshPanel();  // twice refreshed: still one icon per star
    std::vector<std::string> sounds;
    // Notes each key as it is asked for and then loads the sound as usual, so the game still gets
    // its clip.
    AudioManager::Instance()->resourceLoader = [&sounds](const std::string& key) {
        sounds.push_back(key);
        return AudioManager::LoadFromResources(key);
    };
    Step();  // the sound channels are made as the manager starts
    for (int i = 0; i < 3; ++i) {
        stars[size_t(i)]->OnTriggerEnter2D(CarBody());
        stars[size_t(i)]->OnTriggerEnter2D(CarBody());  // the wheel in the same frame: counted once
        // The count rises at the touch, while the panel waits for the star to fly there: still i
        // after 0.6 seconds, i + 1 after 0.8.
        EXPECT_EQ(Targets()->StarCount(), i + 1);
        ASSERT_FALSE(sounds.empty());
        // The number in the key follows the count, so the three stars ask for sounds 1, 2 and 3 in
        // whichever order they are taken.
        EXPECT_EQ(sounds.back(), "LevelCompleteStar" + std::to_string(i + 1));
        StepSeconds(0.6);
        EXPECT_EQ(panel->starCount, i) << "the icon lights when the star arrives";
        StepSeconds(0.2);
        EXPECT_EQ(panel->starCount, i + 1);
        EXPECT_TRUE(panel->starList[size_t(i)]->activeSelf());
    }
    SetDrive(0, 0);
    Targets()->CheckResult();
    ASSERT_TRUE(WaitForResult());
    EXPECT_EQ(Targets()->lastResult->starCount, 3);
    // The pop-up must show the same number as the stored result.
    EXPECT_EQ(engine->FindObjectOfType<LevelCompletePopUp>()->starCount, 3);
}

TEST_F(LevelPlayTest, ARestartCountsThePlayRefillsTheTankAndReArmsTheFinishAndTheStars) {
    OpenLevel(Level(1, {}));
    EXPECT_EQ(ScoreManager::Instance()->GetPlayCount(MapType::Earth), 1) << "counted at set-up";
    // Takes one star and crosses the finish, so that the restart has something of each to put
    // back.
    engine->FindObjectsOfType<LevelStarController>().front()->OnTriggerEnter2D(CarBody());
    engine->FindObjectOfType<GameFinishController>()->OnTriggerEnter2D(CarBody());
    ASSERT_TRUE(WaitForResult());
    // Emptied by hand, so that a full tank afterwards can only come from the restart.
    SetFuel(0);
    // Cleared, so that a result found at the end belongs to the second attempt.
    Targets()->lastResult.reset();
    Rally()->RestartRally();
    Step();
    EXPECT_EQ(ScoreManager::Instance()->GetPlayCount(MapType::Earth), 2);
    EXPECT_EQ(Fuel(), Car()->carInfo.FuelCapacity);
    // The ribbon takes 2.25 seconds, which leaves a quarter of a second to spare.
    EXPECT_TRUE(StepUntil([] { return Car()->isActive; }, 2.5)) << "after the ready-set-go ribbon";
    EXPECT_EQ(Targets()->StarCount(), 0);
    EXPECT_EQ(engine->FindObjectOfType<LevelStarPanelController>()->starCount, 0);
    for (LevelStarController* star : engine->FindObjectsOfType<LevelStarController>()) EXPECT_FALSE(star->isCollected);
    auto* finish = engine->FindObjectOfType<GameFinishController>();
    ASSERT_NE(finish, nullptr);
    EXPECT_FALSE(finish->isTriggered);
    // Once for the set-up and once for the restart.
    EXPECT_EQ(recorder->Count("LevelStarted_1"), 2);
    finish->OnTriggerEnter2D(CarBody());
    EXPECT_TRUE(WaitForResult()) << "the re-armed finish ends the second attempt";
}

TEST_F(LevelPlayTest, ARestartSeatsAFreshDriver) {
    OpenLevel(Level(1, {}));
    auto* driver = engine->FindObjectOfType<RagdollGenerator>(true);
    ASSERT_NE(driver, nullptr) << "the car drives with its driver";
    // The driver is not there as soon as the level opens, and its id is needed next.
    ASSERT_TRUE(StepUntil([&] { return driver->ragdoll.Get() != nullptr; }, 3));
    // The id is kept instead of the pointer, since a destroyed driver's address may be used again
    // for the new one.
    const engine::ObjectId thrown = driver->ragdoll->id();
    // Leaves the driver as a crash would, so the restart cannot simply keep a seated one.
    driver->GoLimp();
    Rally()->RestartRally();
    Step();
    ASSERT_NE(driver->ragdoll.Get(), nullptr);
    EXPECT_NE(driver->ragdoll->id(), thrown) << "the limp driver of the last attempt is not the one who drives on";
}

TEST_F(LevelPlayTest, TheResultPopUpOffersAnotherTryInPlaceAndTheMapAfterASuccess) {
    OpenLevel(Level(1, {}));
    // A level without targets has nothing to miss, so the check is a success.
    Targets()->CheckResult();
    ASSERT_TRUE(StepUntil([&] { return Shown<LevelCompletePopUp>() != nullptr; }, 3));
    Shown<LevelCompletePopUp>()->RestartGame();
    Step(2);
    EXPECT_EQ(Shown<LevelCompletePopUp>(), nullptr);
    EXPECT_TRUE(StepUntil([] { return Car()->isActive; }, 2.5)) << "the same level again, in place";
    // The retry keeps the selected level; only the attempt starts over.
    EXPECT_EQ(GameManager::Instance()->selectedLevel->levelId, 1);

    // The first pop-up was used up by the retry, so a second success is needed to press its other
    // button.
    Targets()->CheckResult();
    ASSERT_TRUE(StepUntil([&] { return Shown<LevelCompletePopUp>() != nullptr; }, 3));
    Shown<LevelCompletePopUp>()->NextButtonClicked();
    ASSERT_TRUE(StepUntil([&] { return engine->ActiveSceneName() == VelmoraConstants::SCENE_MAP_SELECTION; }, 3));
}

struct SegmentCase {
    int failures;
    DifficultySegment segment;
    // The limits expected after the help, from 40 seconds and a draw limit of 20: a tenth more, a
    // quarter more, then half more. fuelEasing is what gets added to the car's own
    // FuelConsumption.
    int timeLimit, drawLimit, fuelEasing;
    const char* eventName;  // none: no help
};

TEST_F(LevelPlayTest, AStrugglingPlayerGetsMoreHelpTheMoreAttemptsFailed) {
    // The help changes at 3, 6 and 9 failures, and the rows stand on both sides of each step: 2
    // and 3, 5 and 6, 8 and 9.
    const SegmentCase cases[] = {
        {0, DifficultySegment::VeryHard, 40, 20, 0, nullptr},
        {2, DifficultySegment::VeryHard, 40, 20, 0, nullptr},
        {3, DifficultySegment::Hard, 44, 22, 2, "SegmentDifficulty_Hard"},
        {5, DifficultySegment::Hard, 44, 22, 2, "SegmentDifficulty_Hard"},
        {6, DifficultySegment::Medium, 50, 25, 4, "SegmentDifficulty_Medium"},
        {8, DifficultySegment::Medium, 50, 25, 4, "SegmentDifficulty_Medium"},
        {9, DifficultySegment::Easy, 60, 30, 5, "SegmentDifficulty_Easy"},
    };
    for (const SegmentCase& c : cases) {
        // Written before the level opens, since the set-up picks the segment from it. The level
        // has never been won here, so every play counts as a failure.
        LevelManager::Instance()->GetLevelScoreData(4).playCount = c.failures;
        // Events of the case before would otherwise be found again below.
        recorder->events.clear();
        OpenLevel(Level(4, {{T::TimeLimit, 40}, {T::DrawLimit, 20}}));
        // The fuel part may join the car after the level opens, and the check on its consumption
        // reads through it.
        StepUntil([] { return Car()->GetComponent<CarFuelController>() != nullptr; }, 1);
        Step(2);
        EXPECT_EQ(Rally()->difficultySegment, c.segment) << c.failures << " failures";
        // The limit runs from the set-up, so the ready-set-go ribbon has taken its 2.25 s already.
        EXPECT_EQ(int(Targets()->timeLimitController->target + 0.99f), c.timeLimit - 2) << c.failures << " failures";
        EXPECT_EQ(int(Targets()->drawLimitController->target), c.drawLimit) << c.failures << " failures";
        EXPECT_EQ(Car()->GetComponent<CarFuelController>()->fuelConsumption, Car()->carInfo.FuelConsumption + c.fuelEasing)
            << "the first drive is eased too, " << c.failures << " failures";
        if (c.eventName) {
            ASSERT_NE(recorder->Find(c.eventName), nullptr) << c.failures;
            EXPECT_EQ(recorder->Find(c.eventName)->parameters.at("Level"), LogValue("4"));
        }
    }
    // Restarts rebuild the limits from the catalogue: the help never adds up.
    Rally()->RestartRally();
    Rally()->RestartRally();
    // The last case left 9 failures, so 40 becomes 60 each time; easing the eased limit would give
    // 90 instead. No step follows the restart, so nothing has run down yet.
    EXPECT_EQ(int(Targets()->timeLimitController->target + 0.99f), 60);
}

// A rock generator as the set-up and restart see it.
class FakeRocks : public engine::Component, public IRockGenerator {
public:
    RockSettings GetRockSettings() const override { return settings; }
    void SetRockSettings(const RockSettings& value) override { settings = value; }
    void DestroyAllRocks() override { ++destroyed; }
    // Near enough to the lower limits that two easings by 1 reach or pass them.
    RockSettings settings{.frequency = 4, .minRockCount = 1, .maxRockCount = 2, .rockSize = 2};
    int destroyed = 0;
};

TEST_F(LevelPlayTest, RockEasingAddsUpOverRestartsWithinItsLimits) {
    LevelManager::Instance()->GetLevelScoreData(4).playCount = 4;  // Hard: rocks eased by 1
    OpenLevel(Level(4, {}));
    // Made after the level has opened, so the set-up cannot ease it and only the two restarts
    // count.
    auto* rocks = engine::GameObject::Create("Rocks")->AddComponent<FakeRocks>();
    Rally()->RestartRally();
    Rally()->RestartRally();
    // Traced over the two restarts: frequency 4, 5, 6; fewest rocks 1, 0, 0; most rocks 2, 1, 0;
    // size 2, 1, 1.
    EXPECT_FLOAT_EQ(rocks->settings.frequency, 6) << "two seconds more in all";
    EXPECT_EQ(rocks->settings.minRockCount, 0) << "never below none";
    EXPECT_EQ(rocks->settings.maxRockCount, 0) << "never below the minimum";
    EXPECT_FLOAT_EQ(rocks->settings.rockSize, 1) << "never smaller than 1";
    EXPECT_EQ(rocks->destroyed, 2) << "every restart clears the rocks";
}

TEST_F(LevelPlayTest, ACompletedLevelGetsNoHelpHoweverOftenItFailed) {
    // A reference into the manager's own data, so the changes below are what the set-up reads.
    PlayerLevelScore& record = LevelManager::Instance()->GetLevelScoreData(4);
    record.playCount = 12;
    // Anything but 0 here marks the level as won, which outweighs the 12 plays that would
    // otherwise give Easy.
    record.firstSucceed = 2;
    OpenLevel(Level(4, {{T::TimeLimit, 40}}));
    EXPECT_EQ(Rally()->difficultySegment, DifficultySegment::VeryHard);
    EXPECT_EQ(recorder->Count("SegmentDifficulty_Easy"), 0);
}

TEST_F(LevelPlayTest, ACarFallingBelowTheLowestGroundEndsTheDriveAsACrash) {
    OpenLevel(Level(1, {}));
    engine::Vector3 at = Car()->transform().position();
    // Only the height changes; x and z stay, so the car meets neither the finish nor a star on the
    // way.
    Car()->transform().SetPosition({at.x, -40, at.z});
    ASSERT_TRUE(WaitForResult(3)) << "the drive ended";
    EXPECT_FALSE(Targets()->lastResult->isSucceed);
    // A fall has no reason of its own and is told to the player as a crash.
    EXPECT_EQ(Targets()->lastResult->failReason, LevelFailReason::Crash);
}

}  // namespace
}  // namespace velmora_test
