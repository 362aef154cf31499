// The gates of an endless run: their difficulty by number, and what each gate brings between itself and
// the one before.
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/endless/CoinPackController.h"
#include "game/endless/DangerousItemGenerator.h"
#include "game/endless/FuelGenerator.h"
#include "game/endless/ObstacleController.h"
#include "game/endless/ObstacleGenerator.h"
#include "game/level/ShurikenController.h"
#include "tests/game/endless/EndlessTest.h"

#include <gtest/gtest.h>

namespace endless_test {
namespace {

using namespace velmora;

// Makes gates one at a time with real pools and generators and looks at where they stand, how far
// they open and which pickups come along. The fixture wires the coin and blade generators into the
// obstacle generator and gives it a single difficulty level, so gates differ only by their number
// and by chance. Gate makes one gate from a fixed previous position and reports what it brought as
// the growth in each kind of pickup. Tests of the difficulty lookup replace the levels and make no
// gates.
class ObstacleGeneratorTest : public EndlessTest {
protected:
    ObstacleGeneratorTest() {
        // The generators spawn from these pools by name, so the pools are made before a gate is
        // asked for.
        MakeRunPools();
        generator = Make<ObstacleGenerator>("ObstacleGenerator");
        coins = Make<CoinGenerator>("CoinGenerator");
        blades = Make<DangerousItemGenerator>("DangerousItemGenerator");
        generator->coinGenerator = coins;
        generator->dangerousItemGenerator = blades;
        generator->fuelList = ObstacleGenerator::BuildFuelList();
        // A gap of 9 and a distance of 40 from the previous gate, under key 0, apply to whichever
        // gate a test makes.
        generator->difficultyLevelDict = {{0, Difficulty(9, 2, 40)}};
        generator->difficultyLevels = {0};
    }

    struct Brought {
        size_t coinPacks = 0, fuelPacks = 0, blades = 0;
    };
    // Makes gate `index` after a gate at x 100 and counts what came with it.
    Brought Gate(int index) {
        // Put back on each call, so the gate lands at 100 + 40 = 140 however many were made
        // before.
        generator->prevObstaclePos = {100, 0, 0};
        // Fuel packs are counted by searching the engine for their component, while coin packs and
        // blades are counted from their generators' lists. The differences are unsigned, so the
        // counts must not shrink while the gate is made.
        size_t fuelBefore = engine->FindObjectsOfType<FuelGenerator>().size();
        size_t packsBefore = coins->coinPackList.size(), bladesBefore = blades->shurikenList.size();
        generator->GenerateObstacle(index);
        return {coins->coinPackList.size() - packsBefore, engine->FindObjectsOfType<FuelGenerator>().size() - fuelBefore,
                blades->shurikenList.size() - bladesBefore};
    }
    // Needs at least one gate made, since back() on an empty list is undefined.
    ObstacleController* LastGate() {
        return generator->obstacleList.back()->GetComponent<ObstacleController>();
    }

    ObstacleGenerator* generator = nullptr;
    CoinGenerator* coins = nullptr;
    DangerousItemGenerator* blades = nullptr;
};

TEST_F(ObstacleGeneratorTest, TheFuelGatesAreFiveThenEachThePreviousPlusSixSevenAndSoOn) {
    std::vector<int> list = ObstacleGenerator::BuildFuelList();
    ASSERT_EQ(list.size(), 50u);
    EXPECT_EQ(std::vector<int>(list.begin(), list.begin() + 12), (std::vector<int>{5, 11, 18, 26, 35, 45, 56, 68, 81, 95, 110, 126}));
    // The 50th entry is 5 plus the steps 6 to 54, which add up to 1470.
    EXPECT_EQ(list.back(), 1475);
}

TEST_F(ObstacleGeneratorTest, ALevelEqualToAKeyStillTakesTheKeyBeforeIt) {
    generator->difficultyLevelDict = {{0, Difficulty(9, 1, 40)}, {10, Difficulty(8, 2, 45)}, {30, Difficulty(7, 3, 50)}};
    generator->difficultyLevels = {0, 10, 30};
    // A key applies only to gates past it: gate 10 still takes the 9 of key 0, and gate 11 is the
    // first to take the 8 of key 10.
    for (auto [gate, gap] : {std::pair{1, 9.0f}, {10, 9.0f}, {11, 8.0f}, {30, 8.0f}, {31, 7.0f}, {500, 7.0f}})
        EXPECT_EQ(generator->GetDifficulty(gate).GapDistance, gap) << "gate " << gate;
}

TEST_F(ObstacleGeneratorTest, WithoutDifficultyLevelsTheDefaultApplies) {
    generator->difficultyLevels.clear();
    EXPECT_EQ(generator->GetDifficulty(7).DistanceToPrev, 50);
    generator->difficultyLevels = {0, 10};  // a key the dictionary lacks
    generator->difficultyLevelDict = {{0, Difficulty(9, 1, 40)}};
    // Gate 20 picks key 10, which has no entry, so the default gap of 8 comes back instead of the
    // 9 under key 0.
    EXPECT_EQ(generator->GetDifficulty(20).GapDistance, 8);
}

TEST_F(ObstacleGeneratorTest, AGateStandsItsDistanceAfterThePreviousOneOpenedByItsGap) {
    Gate(1);
    ObstacleController* gate = LastGate();
    EXPECT_FLOAT_EQ(gate->transform().position().x, 140);
    EXPECT_FLOAT_EQ(gate->positionY, 0) << "the first gate is not shifted";
    // Two gaps of 9 less the overlap of 8 leave an opening of 10.
    EXPECT_NEAR(gate->OpeningTop() - gate->OpeningBottom(), 2 * 9 - 8, 1e-4f) << "the blocks rest overlapping by 8";
    // After gate 1 the index has moved on to 2, and the gate's own x becomes the position the next
    // one is measured from.
    EXPECT_EQ(generator->lastObstacleIndex, 2);
    EXPECT_EQ(generator->prevObstaclePos.x, 140);
    EXPECT_EQ(gate->gameObject()->layer, GameLayers::Obstacle);
}

TEST_F(ObstacleGeneratorTest, AGateTakenFromItsPoolAgainStillOpensAndBringsItsCoins) {
    for (int round = 0; round < 3; ++round) {  // the pool hands the same gate and pack back each time
        Gate(2);
        ObstacleController* gate = LastGate();
        EXPECT_NEAR(gate->OpeningTop() - gate->OpeningBottom(), 2 * 9 - 8, 1e-4f) << "round " << round;
        EXPECT_GT(coins->coinPackList.back()->coinList.size(), 0u) << "round " << round;
        // Both the gate and its coin pack go back, so the next round works with used objects that
        // must be set up anew.
        generator->DestroyObstacle(gate->gameObject());
        coins->ResetCoinGenerator();
        Step();
    }
}

TEST_F(ObstacleGeneratorTest, EachGateBringsItsPickups) {
    struct Case {
        int gate;
        size_t coinPacks, fuelPacks;
    };
    // Gates 5 and 26 are in the fuel list, gate 2 brings coins, and gates 1 and 3 bring neither.
    for (Case c : {Case{1, 0, 0}, {2, 1, 0}, {5, 0, 1}, {26, 0, 1}, {3, 0, 0}}) {
        Brought brought = Gate(c.gate);
        EXPECT_EQ(brought.coinPacks, c.coinPacks) << "gate " << c.gate;
        EXPECT_EQ(brought.fuelPacks, c.fuelPacks) << "gate " << c.gate;
        // Gate 26 is left out because a blade there is a matter of chance.
        if (c.gate <= 5) EXPECT_EQ(brought.blades, 0u) << "gate " << c.gate << ": no blades up to gate 5";
    }
}

TEST_F(ObstacleGeneratorTest, FromGateSixABladeComesAtEvenOddsNumberedInTurn) {
    int withBlade = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // A fixed seed for each round makes the number of blades the same on every run of the
        // test.
        engine::Random::InitState(seed);
        int before = generator->dangerousItemIndex;
        Brought brought = Gate(6);
        EXPECT_EQ(brought.coinPacks, 1u);
        // The index rises by one exactly when a blade comes, and the blade carries the raised
        // number.
        EXPECT_EQ(brought.blades, size_t(generator->dangerousItemIndex - before));
        if (brought.blades) {
            ++withBlade;
            EXPECT_EQ(blades->shurikenList.back()->GetComponent<ShurikenController>()->itemIndex, generator->dangerousItemIndex);
        }
    }
    // Even odds over 40 rounds average 20, and anything from 9 to 31 is accepted.
    EXPECT_GT(withBlade, 8);
    EXPECT_LT(withBlade, 32);
}

TEST_F(ObstacleGeneratorTest, AGateFarBehindTheCameraGoesBackAndARestartClearsTheRun) {
    engine::GameObject* view = engine::GameObject::Create("Main Camera");
    // The tag is what marks this camera as the main one.
    view->tag = "MainCamera";
    view->AddComponent<engine::Camera>();
    // Called directly because Gate would put all six at the same x; here they stand 40 apart.
    for (int gate = 1; gate <= 6; ++gate) generator->GenerateObstacle(gate);
    ASSERT_EQ(generator->obstacleList.size(), 6u);
    float first = generator->obstacleList.front()->transform().position().x;
    view->transform().SetPosition({first + 29, 0, -10});
    // Long enough for the generator's check on passed gates to come round. The limit lies between
    // 29 and 31 behind, and the second gate, 40 further on, is still ahead of the camera.
    StepSeconds(1.2);
    EXPECT_EQ(generator->LiveObstacleCount(), 6) << "29 behind stays";
    view->transform().SetPosition({first + 31, 0, -10});
    StepSeconds(1.2);
    EXPECT_EQ(generator->LiveObstacleCount(), 5) << "31 behind goes";
    generator->DestroyAllObstacles();
    EXPECT_EQ(generator->LiveObstacleCount(), 0);
    EXPECT_TRUE(coins->coinPackList.empty());
    EXPECT_TRUE(blades->shurikenList.empty());
}

}  // namespace
}  // namespace endless_test
