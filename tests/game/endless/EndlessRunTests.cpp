// Whole endless runs as `velmora --headless --autoplay --endless MAP` drives them: start-up, the map's
// selection, the game scene, and the autoplayer drawing over the generated ground and through the gates.
#include "engine/core/Random.h"
#include "engine/json/EnumNames.h"
#include "game/core/GameManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/ScoreData.h"
#include "game/dev/AutoplaySession.h"
#include "engine/ui/Text.h"
#include "game/endless/DistanceUI.h"
#include "game/level/StartRally.h"
#include "game/endless/EndlessTerrainStart.h"
#include "game/endless/ObstacleGenerator.h"
#include "game/startup/InitializeGame.h"
#include "game/terrain/generator/Hillforge.h"
#include "tests/game/endless/EndlessTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace endless_test {
namespace {

using namespace velmora;

// Plays whole runs with the autoplayer and checks that they pass the goal, repeat under one seed,
// differ under another, store their best and restart properly. Drive loads the start-up scene,
// begins a session and steps until the run ends, the goal is passed or the frames run out, keeping
// hold of the terrain on the way. Ground samples that terrain afterwards. LaunchFresh replaces the
// engine and its data directory between two drives that are to be compared.
constexpr float kGoal = 1000;

class EndlessRunTest : public EndlessTest {
protected:
    // Drives from start-up until the run ends or passes `goal` metres; answers the session's account.
    AutoplayReport Drive(const std::string& map, const std::string& car, int seconds = 600, float goal = kGoal) {
        // The generator is global, so a second drive in the same test would otherwise carry on
        // from wherever the first left its sequence.
        engine::Random::Global() = engine::RandomGenerator();  // as a new process starts it
        engine->LoadSceneNow("Loading");
        engine::Ref<AutoplaySession> session = AutoplaySession::Begin();
        session->endlessMap = map;
        session->carName = car;
        // Sixty frames make a second, so the default 600 seconds allow 36000 frames.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Step();
            // The reference goes empty if the session is destroyed. "not started" counts as still
            // running, because the loading frames come before the drive; another ending stops the
            // loop.
            if (!session || (session->report.ending != "driving" && session->report.ending != "not started")) break;
            if (session->report.distance >= goal) break;
            // The terrain does not exist during loading, so it is looked for on each frame until
            // found, and kept from then on.
            if (!terrain) terrain = engine->FindObjectOfType<Hillforge2D::Hillforge>();
        }
        return session ? session->report : AutoplayReport{};
    }
    // The ground the terrain made ahead of the start, metre by metre.
    std::vector<float> Ground(float from, float to) const {
        std::vector<float> heights;
        // Without a terrain the list stays empty. A metre without ground is entered as -999, so a
        // gap also shows up when two lists are compared.
        if (Hillforge2D::Hillforge* t = terrain.Get())
            for (float x = from; x <= to; x += 1) heights.push_back(EndlessTerrainStart::GroundHeight(*t, x).value_or(-999));
        return heights;
    }

    // The next launch as a first install: a fresh engine on a data directory of its own.
    void LaunchFresh() {
        // The old engine goes before its preferences are closed, and the new directory is opened
        // before the new engine is built on it. The terrain reference is cleared last, so the next
        // Drive looks for the new engine's terrain.
        engine.reset();
        engine::Prefs::Close();
        freshData = std::make_unique<velmora_test::TempDir>();
        engine::Prefs::Open(freshData->path());
        engine = std::make_unique<engine::Engine>();
        engine->dataDirectory = freshData->path();
        SetUpEngine();
        terrain = {};
    }

    engine::Ref<Hillforge2D::Hillforge> terrain;
    std::unique_ptr<velmora_test::TempDir> freshData;
};

struct MapRun {
    const char* map;
    const char* car;
    int seed;  // seconds on the start-up clock, as --seed gives
};

class EveryMapTest : public EndlessRunTest, public ::testing::WithParamInterface<MapRun> {};

TEST_P(EveryMapTest, AnAutoplayedRunGetsPastAThousandMetres) {
    // The clock moves before Drive because the seed is taken from it during start-up.
    platform->Advance(std::chrono::seconds(GetParam().seed));
    AutoplayReport report = Drive(GetParam().map, GetParam().car);
    EXPECT_EQ(report.map, GetParam().map);
    EXPECT_GE(report.distance, kGoal) << report.Summary();
    EXPECT_EQ(engine->ActiveSceneName(), "GameScene");
    EXPECT_EQ(GameManager::Instance()->mapType, *engine::EnumFromName<MapType>(GetParam().map));
}

// The map's name becomes the test's name, which GoogleTest requires to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Maps, EveryMapTest,
                         ::testing::Values(MapRun{"Earth", "Tank", 1}, MapRun{"Mars", "Tank", 1}, MapRun{"StoneAge", "Tank", 1},
                                           MapRun{"Endless", "Tank", 1}),
                         [](const auto& info) { return std::string(info.param.map); });

TEST_F(EndlessRunTest, TheSameSeedDrivesTheSameRunToTheMetre) {
    // This drive's report is dropped. Both drives that are compared follow a LaunchFresh, so they
    // start on the same footing. The goal of 1e9 is out of reach, which leaves only the time limit
    // or the run's own ending to stop them.
    Drive("Earth", "Army", 60, 1e9f);
    LaunchFresh();
    AutoplayReport first = Drive("Earth", "Army", 60, 1e9f);
    // Sampled now because LaunchFresh lets go of this terrain.
    std::vector<float> ground = Ground(0, 200);
    LaunchFresh();
    AutoplayReport second = Drive("Earth", "Army", 60, 1e9f);
    EXPECT_GT(first.distance, 100) << first.Summary();
    EXPECT_EQ(int(first.distance), int(second.distance));
    EXPECT_EQ(first.coins, second.coins);
    EXPECT_EQ(first.fuel, second.fuel);
    EXPECT_EQ(ground, Ground(0, 200));
}

TEST_F(EndlessRunTest, AnotherSeedMakesOtherGround) {
    Drive("StoneAge", "Army", 10, 1e9f);
    std::vector<float> ground = Ground(0, 150);
    LaunchFresh();
    platform->Advance(std::chrono::hours(5));  // another clock, another seed
    Drive("StoneAge", "Army", 10, 1e9f);
    EXPECT_NE(ground, Ground(0, 150));
}

TEST_F(EndlessRunTest, TheEndOfARunStoresTheBestDistance) {
    AutoplayReport report = Drive("Mars", "Mini", 600, 1e9f);
    // The best is stored when a run ends, so a drive still going at the time limit would leave
    // nothing to compare.
    ASSERT_NE(report.ending, "driving") << report.Summary();
    float best = DataManager::Instance()->GetData<ScoreData>()->GetScoreData(MapType::Mars).maxDistance;
    EXPECT_GT(best, 50);
    EXPECT_FLOAT_EQ(best, report.best);
    EXPECT_EQ(int(best), int(report.distance));
}

TEST_F(EndlessRunTest, ARestartPutsTheReadoutsTheGatesAndTheGroundBack) {
    // Stopping at 300 metres lets the restart come in the middle of a drive.
    Drive("Earth", "Army", 600, 300);
    auto* rally = engine->FindObjectOfType<StartRally>();
    ASSERT_NE(rally, nullptr);
    auto* counter = engine->FindObjectOfType<DistanceUI>();
    auto* gates = engine->FindObjectOfType<ObstacleGenerator>();
    ASSERT_GE(counter->Distance(), 300);
    ASSERT_GT(gates->lastObstacleIndex, 8);
    rally->RestartRally();
    // The readout must be back at once, before a frame is stepped, while the gates below are given
    // 30 frames to be made again.
    EXPECT_EQ(counter->Distance(), 0);
    EXPECT_EQ(counter->GetComponent<engine::Text>()->text, "0");
    Step(30);
    EXPECT_EQ(gates->lastObstacleIndex, gates->obstacleCount) << "the first gates again";
    ASSERT_FALSE(gates->obstacleList.empty());
    EXPECT_FLOAT_EQ(gates->obstacleList.front()->transform().position().x, 40) << "gate 1, 40 after the start";
    // The drive had moved well ahead of the start, so ground at x 0 shows that the terrain was
    // laid again from there.
    EXPECT_TRUE(EndlessTerrainStart::GroundHeight(*engine->FindObjectOfType<Hillforge2D::Hillforge>(), 0).has_value());
}

}  // namespace
}  // namespace endless_test
