// Rocks roll out once the car drives into their generator's area, and only then.
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/endless/RockGenerator.h"
#include "tests/game/endless/EndlessTest.h"

#include <gtest/gtest.h>

namespace endless_test {
namespace {

using namespace velmora;

// Sends tagged bodies into a rock generator's area and follows its started flag and rock count.
// The fixture sets the count and interval, then steps once so the generator has chosen its pool
// and total before anything enters. Enter calls the trigger by hand, and time is then stepped for
// the rocks that follow or for their removal.
class RockGeneratorTest : public EndlessTest {
protected:
    RockGeneratorTest() {
        MakeRunPools();
        engine::GameObject* area = engine::GameObject::Create("RockGenerator");
        area->transform().SetPosition({10, 5, 0});
        rocks = area->AddComponent<RockGenerator>();
        // Equal limits leave no room for chance, so the total is 3.
        rocks->minRockCount = rocks->maxRockCount = 3;
        rocks->frequency = 0.5f;
        Step();
    }
    // A body tagged `tag` entering the area (a wheel's collider on a body of its own).
    engine::GameObject* Enter(const std::string& tag) {
        engine::GameObject* body = engine::GameObject::Create(tag);
        body->tag = tag;
        body->transform().SetPosition({10, 5, 0});
        // Kept out of the simulation, so the only entry comes from the direct call below.
        body->AddComponent<engine::Rigidbody2D>()->SetSimulated(false);
        rocks->OnTriggerEnter2D(*body->AddComponent<engine::CircleCollider2D>());
        return body;
    }

    RockGenerator* rocks = nullptr;
};

TEST_F(RockGeneratorTest, ABodyThatIsNotTheCarStartsNothing) {
    Enter("Wheel");
    Enter("Obstacle");
    StepSeconds(2);
    EXPECT_FALSE(rocks->isStarted);
    EXPECT_EQ(rocks->rockCount, 0);
}

TEST_F(RockGeneratorTest, TheCarStartsItOnceAndItsRocksComeOneAnIntervalApart) {
    EXPECT_TRUE(rocks->poolName == "RockPool_Gray" || rocks->poolName == "RockPool_Magenta") << rocks->poolName;
    EXPECT_EQ(rocks->totalRockCount, 3);
    engine::GameObject* car = Enter("Car");
    EXPECT_TRUE(rocks->isStarted);
    EXPECT_EQ(rocks->rockCount, 1) << "the first rock comes at once";
    // With 0.5 between rocks, 0.6 brings the second but not yet the third.
    StepSeconds(0.6);
    EXPECT_EQ(rocks->rockCount, 2);
    // A second entry must neither restart the count nor start another series beside the first.
    rocks->OnTriggerEnter2D(*car->GetComponent<engine::CircleCollider2D>());  // enters again
    StepSeconds(2);
    EXPECT_EQ(rocks->rockCount, 3) << "started once, it stops at its count";
    EXPECT_EQ(rocks->rockList.size(), 3u);
    rocks->DestroyAllRocks();
    EXPECT_FALSE(rocks->isStarted);
    EXPECT_EQ(rocks->rockCount, 0);
    // The rocks have to be back in whichever of the two pools was chosen.
    EXPECT_EQ(engine::Pools::Get().Find(rocks->poolName)->SpawnedCount(), 0);
}

TEST_F(RockGeneratorTest, ItsRocksGoOnceTheCarIsAHundredPast) {
    engine::GameObject* car = Enter("Car");
    ASSERT_TRUE(rocks->isStarted);
    // The area stands at x 10, so the car is now 101 past it.
    car->transform().SetPosition({111, 0, 0});
    // The car's distance is not acted on at once, so time is left for the rocks to be cleared.
    StepSeconds(1.5);
    EXPECT_FALSE(rocks->isStarted);
    EXPECT_TRUE(rocks->rockList.empty());
}

}  // namespace
}  // namespace endless_test
