// Every car of the catalogue finishes the test ground with the autoplayer drawing for it: over the gap, the
// ramp's drop, the pit and the wall, without crashing, running dry, tunnelling or a body going numb (NaN).
#include "engine/physics/LayerMask.h"
#include "game/dev/AutoplaySession.h"
#include "engine/physics/PhysicsQueries.h"
#include "tests/game/dev/DriveSceneTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dev_test {
namespace {

// The order counts: the catalogue test compares by index. A car added to the catalogue fails that
// test until it is listed here, so it cannot miss the drive below.
const char* const kCars[] = {"Mini", "Hot", "DuneBuggy", "Suv", "Suv2", "PickSkin", "OffRoader", "SportsVan",
                             "Army", "SchoolBus", "Pickup", "MonsterTruck", "Bubble", "VosVos", "Tank", "Mustang"};

class AutoplayTest : public DriveSceneTest, public ::testing::WithParamInterface<const char*> {};

TEST_F(DriveSceneTest, TheCatalogueIsTheSixteenCarsDrivenHere) {
    const auto& cars = GameManager::Instance()->firebaseSettings.CarInfoList;
    ASSERT_EQ(cars.size(), std::size(kCars));
    for (size_t i = 0; i < cars.size(); ++i) EXPECT_EQ(cars[i].PrefabName, kCars[i]);
}

TEST_P(AutoplayTest, FinishesTheTestGround) {
    BuildScene(GetParam());
    ASSERT_NE(car, nullptr);
    StartAutoplayer();
    // The sweep looks at the road layer alone, so hitting other things, such as pickups, is not
    // taken for tunnelling.
    const uint32_t road = engine::LayerMask::GetMask({VelmoraConstants::LAYER_ROAD});
    std::vector<Vector2> last;
    // The start positions, one for each body in the order of rigidBodyList; the loop below pairs
    // them by index.
    for (const auto& body : car->rigidBodyList) last.push_back(body->position());
    int frames = 0;
    // The limit is 90 * 60 = 5400 frames, 90 seconds at 60 frames a second. The loop also ends
    // when the car becomes inactive, and the checks after it tell these endings apart.
    for (; frames < 90 * 60 && car->isActive && car->transform().position().x < kFinishX; ++frames) {
        Step();
        for (size_t i = 0; i < car->rigidBodyList.size(); ++i) {
            engine::Rigidbody2D* body = car->rigidBodyList[i].Get();
            Vector2 now = body->position();
            // This comes before the sweep because a comparison with NaN is false: a numb body
            // would skip the raycast below and pass unnoticed.
            ASSERT_TRUE(std::isfinite(now.x) && std::isfinite(now.y) && std::isfinite(body->rotation()))
                << body->name() << " at frame " << frames;
            Vector2 moved = now - last[i];
            // A body that hardly moved gives no usable direction for a ray. For the rest, the line
            // between its positions in two successive frames must not cross a road; a crossing
            // means the body's centre passed through the surface in one step.
            if (moved.Magnitude() > 1e-5f)
                if (engine::RaycastHit2D hit = engine::Physics2D::Raycast(last[i], moved, moved.Magnitude(), road))
                    FAIL() << body->name() << " went through '" << hit.collider->name() << "' at (" << hit.point.x << ", "
                           << hit.point.y << "), frame " << frames;
            last[i] = now;
        }
    }
    // The message sorts a failure by what is still true: an active car ran out of time, an
    // inactive one with no fuel ran dry, and otherwise it crashed.
    EXPECT_GE(car->transform().position().x, kFinishX)
        << GetParam() << " stopped at x " << car->transform().position().x << " after " << frames / 60.0f << " s, "
        << (car->isActive ? "still driving" : Fuel() == 0 ? "out of fuel" : "crashed") << "; strokes "
        << autoplayer->strokesDrawn;
    EXPECT_TRUE(car->isActive);
    EXPECT_GT(Fuel(), 0);
    EXPECT_GT(Coins(), 0) << "some coins on the way";
    EXPECT_GE(autoplayer->strokesDrawn, 2) << "the gap, then the drop, the pit and the wall needed road";
}

// Dropped nose first from 9 m onto flat ground these cars tip over onto the roof; with the autoplayer a road
// appears under the path they fall along and they come down on it wheels first.
TEST_F(DriveSceneTest, ACarDivingNoseFirstIsCaughtByARoadUnderItsFall) {
    // The pass without the autoplayer is the control. It proves that the fall really ends in a
    // crash, so surviving in the second pass is due to the drawn road.
    for (bool autoplay : {false, true})
        for (const char* name : {"Mini", "Hot", "SchoolBus"}) {
            // The old engine is destroyed before the next is made, and the scene is rebuilt, so no
            // road or car from the previous round is left.
            engine.reset();
            engine = std::make_unique<engine::Engine>();
            Restart();
            BuildScene(name, true);
            if (autoplay) StartAutoplayer();
            // Let the car settle and start driving first; the fall below then begins with the
            // forward speed it has gained.
            StepSeconds(2);
            car->carRigidbody->SetPosition({car->carRigidbody->position().x, 9});
            car->carRigidbody->SetRotation(-80);
            StepSeconds(4);
            // Active is expected exactly when the autoplayer is on, so one check covers both
            // passes.
            EXPECT_EQ(car->isActive, autoplay) << name << (autoplay ? " crashed though caught" : " survived unaided");
            if (autoplay) {
                EXPECT_GT(car->carRigidbody->velocity().x, 3) << name << " drives on";
            }
        }
}

TEST_F(DriveSceneTest, ASessionReportsTheDriveAndEndsTheRunWithIt) {
    BuildScene("Mini");
    auto* session = AutoplaySession::Begin();
    // Set before the first step, so that the session drives the scene built above instead of
    // opening the game's own.
    session->openGameScene = false;
    // The session ends the run by asking the engine to quit, which is the signal waited for; 60 is
    // the limit in seconds.
    ASSERT_TRUE(StepUntil([&] { return engine->QuitRequested(); }, 60));
    const AutoplayReport& report = session->report;
    EXPECT_EQ(report.ending, "finished");
    EXPECT_GE(report.distance, kFinishX);
    EXPECT_EQ(report.coins, car->GetCollectedCoins());
    EXPECT_GT(report.coins, 0);
    EXPECT_EQ(report.fuel, Fuel());
    EXPECT_NE(report.Summary().find("ending: finished\n"), std::string::npos) << report.Summary();
}

TEST_F(DriveSceneTest, ASessionTellsACrashFromAnEmptyTank) {
    for (bool crash : {true, false}) {
        engine.reset();
        engine = std::make_unique<engine::Engine>();
        Restart();
        BuildScene("Mini", true);
        auto* session = AutoplaySession::Begin();
        session->openGameScene = false;
        StepSeconds(1);
        // On its roof the car crashes with fuel left; with the tank emptied it stops upright. Both
        // end the run, so the ending text is what has to differ.
        if (crash) car->carRigidbody->SetRotation(180);
        else SetFuel(0);
        ASSERT_TRUE(StepUntil([&] { return engine->QuitRequested(); }, 10));
        EXPECT_EQ(session->report.ending, crash ? "crashed" : "out of fuel");
    }
}

TEST(AutoplayReportTest, ALevelDriveReportsItsLevelEndingStarsAndTime) {
    // Fields not named keep their defaults, which is why flips and fuel print as 0. Distance 61.7
    // and drawn 12.5 are cut to 61 and 12, not rounded up, while the time keeps its fraction.
    AutoplayReport failed{.level = 7, .distance = 61.7f, .coins = 4, .ending = "failed", .failReason = "Time", .stars = 1,
                          .drawn = 12.5f, .seconds = 40.25f, .bladeHits = 2};
    EXPECT_EQ(failed.Summary(),
              "level: 7\ndistance: 61\ncoins: 4\nflips: 0\nfuel: 0\nending: failed\nfail reason: Time\nstars: 1\n"
              "time: 40.25\ndrawn: 12\nblade hits: 2\n");
    // The line with the reason is left out altogether when there is none, rather than printed
    // empty.
    AutoplayReport won{.level = 2, .ending = "finished", .stars = 3};
    EXPECT_EQ(won.Summary().find("fail reason"), std::string::npos);
    AutoplayReport endless{.ending = "crashed"};
    EXPECT_EQ(endless.Summary().find("level:"), std::string::npos) << "a drive of the map names no level";
}

// The car names become the test names, so they must be unique and made of letters, digits or
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(EveryCar, AutoplayTest, ::testing::ValuesIn(kCars),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// A car whose pose went non-finite printed "distance: -2147483648" (a float to int conversion out of range).
TEST(AutoplayReportTest, ADistanceThatIsNoNumberOrHugeIsPrintedAsWhatItIs) {
    // Infinity is reported like NaN. 3e38 is finite but far beyond an int, so the nearest float's
    // value is written out in full. The ordinary 812.7 is still cut to 812.
    const std::pair<float, const char*> cases[] = {{NAN, "distance: not a number\n"},
                                                   {INFINITY, "distance: not a number\n"},
                                                   {3e38f, "distance: 300000000549775575777803994281145270272\n"},
                                                   {812.7f, "distance: 812\n"}};
    for (const auto& [distance, shown] : cases) {
        velmora::AutoplayReport report;
        report.distance = distance;
        EXPECT_NE(report.Summary().find(shown), std::string::npos) << report.Summary();
    }
}

}  // namespace
}  // namespace dev_test
